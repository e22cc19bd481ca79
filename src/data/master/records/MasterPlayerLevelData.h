#pragma once

#include "engine/core/Record.h"

namespace MasterData {

/// A player level. Row n is level n.
struct MasterPlayerLevelData {
    int Level = 1;
    int Exp = 0; ///< The total at which the level begins.
    int Stamina = 0;
    int MissionMax = 0; ///< How many missions a category shows.
    FIELDS(Level, Exp, Stamina, MissionMax)
};

} // namespace MasterData
