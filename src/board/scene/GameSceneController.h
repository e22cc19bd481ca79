#pragma once

#include "foundation/SingletonComponent.h"

/// Drives the board scene with its stack of tasks.
class GameSceneController : public App::SingletonComponent<GameSceneController> {
public:
    bool IsNowMyMap() const;
    void GotoTitle();
};
