#pragma once

#include "foundation/SingletonComponent.h"

/// Lets characters appear over the map and talk.
class TalkCharacterManager : public App::SingletonComponent<TalkCharacterManager> {
public:
    bool IsAndroidBackButtonEnable() const;
    void ExecAndroidBackButton();
    void Initialize();
};
