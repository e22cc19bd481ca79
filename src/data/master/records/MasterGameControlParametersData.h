#pragma once

#include "engine/core/Record.h"

namespace MasterData {

/// A number that tunes the game.
struct MasterGameControlParametersData {
    int Id = 0;
    float Value = 0;
    FIELDS(Id, Value)
};

} // namespace MasterData
