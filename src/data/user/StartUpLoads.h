#pragma once

#include "engine/scene/Routine.h"

#include <span>

/// One of the calls that fill the player's records when the board scene starts.
struct StartUpLoad {
    /// Sends the call, and tells whether it succeeded.
    engine::RoutineOf<bool> (*run)();
    /// No board can be built without it.
    bool isEssential = false;
};

/// In the order in which they are sent.
std::span<const StartUpLoad> StartUpLoads();
