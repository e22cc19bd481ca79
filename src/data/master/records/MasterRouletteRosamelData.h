#pragma once

#include "engine/core/Record.h"

#include <string>

namespace MasterData {

/// A trick on the rival's roulette.
struct MasterRouletteRosamelData {
    int Id = 0;
    int BoardItemId = 0;
    std::string TextureName;
    int ActiveRankMin = 0;
    int ActiveRankMax = 0;
    int ActiveEvent = 0; ///< The limited event during which it comes up, or 0 for always.
    FIELDS(Id, BoardItemId, TextureName, ActiveRankMin, ActiveRankMax, ActiveEvent)
};

} // namespace MasterData
