#pragma once

#include "foundation/SingletonComponent.h"

/// Plays the steps of the tutorial.
class TutorialManager : public App::SingletonComponent<TutorialManager> {
public:
    int NowPrevTutorialNumber() const;
    void Initialize();
    bool IsNowEnableTutorial() const;
};
