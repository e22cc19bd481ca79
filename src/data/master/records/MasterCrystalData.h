/*
 * Plain data of three integers, all 0 until filled, with no logic.
 */
#pragma once

#include "engine/core/Record.h"

namespace MasterData {

/// A crystal.
struct MasterCrystalData {
    int Id = 0;
    int NameId = 0;
    int DescriptionId = 0;
    FIELDS(Id, NameId, DescriptionId)
};

} // namespace MasterData
