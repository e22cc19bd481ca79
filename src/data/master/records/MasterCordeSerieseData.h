#pragma once

#include "data/defs/AvatarDefs.h"
#include "engine/core/Record.h"

#include <array>

namespace MasterData {

/// A series of outfit parts, and the bonus for wearing it whole.
struct MasterCordeSerieseData {
    int Id = 0;
    int NameId = 0;
    int DescriptionId = 0;
    int SeriesBonusId = 0;
    std::array<int, AvatarDefs::PartsNum> CategoryElementId{};               ///< 0 leaves the slot free.
    std::array<int, AvatarDefs::TargetParameterNum> ParamaterCorrectValue{}; ///< In percent.
    FIELDS(Id, NameId, DescriptionId, SeriesBonusId, CategoryElementId, ParamaterCorrectValue)
};

} // namespace MasterData
