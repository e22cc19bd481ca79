/*
 * Plain integers for one honour; Category, TargetType and Status are raw ints, not enums, so the
 * compiler checks no value.
 */
#pragma once

#include "engine/core/Record.h"

namespace MasterData {

/// An honour.
struct MasterHonorData {
    int Id = 0;
    int NameId = 0;
    int DescriptionId = 0;
    int Category = 0;
    int TargetType = 0;
    int TargetId = 0;
    int TargetValue = 0;
    int RewardId = 0;
    int Status = 0;
    FIELDS(Id, NameId, DescriptionId, Category, TargetType, TargetId, TargetValue, RewardId, Status)
};

} // namespace MasterData
