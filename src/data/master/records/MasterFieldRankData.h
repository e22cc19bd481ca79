#pragma once

#include "engine/core/Record.h"

namespace MasterData {

/// A rank of land.
struct MasterFieldRankData {
    int Rank = 0;
    int Price = 0; ///< In apples, for one cell.
    int Color = 0; ///< The code of the tint of land that is not yet owned.
    FIELDS(Rank, Price, Color)
};

} // namespace MasterData
