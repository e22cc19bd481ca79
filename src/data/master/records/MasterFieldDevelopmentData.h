#pragma once

#include "engine/core/Record.h"

namespace MasterData {

/// What it takes to clear an undeveloped block.
struct MasterFieldDevelopmentData {
    int ParamId = 0; ///< The block cell's eventParamId.
    int Rank = 0;    ///< The player level needed.
    int Price = 0;   ///< In coins.
    FIELDS(ParamId, Rank, Price)
};

} // namespace MasterData
