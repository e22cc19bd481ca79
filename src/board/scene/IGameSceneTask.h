#pragma once

#include "engine/scene/Routine.h"

/// Makes one of the main tasks of the board's task stack.
struct IGameSceneTask {
    virtual ~IGameSceneTask() = default;
    virtual engine::Routine ExecuteUpdater() = 0;
};
