#pragma once

#include "data/defs/AreaDefs.h"
#include "engine/core/Record.h"

namespace MasterData {

/// Says where a crystal can be had.
struct MasterHintCrystalData {
    int Id = 0;
    int DescriptionId = 0;
    AreaDefs::Region RegionId{}; ///< Non for the hint that holds everywhere.
    int ItemId = 0;
    FIELDS(Id, DescriptionId, RegionId, ItemId)
};

} // namespace MasterData
