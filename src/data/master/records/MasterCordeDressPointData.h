#pragma once

#include "data/defs/AvatarDefs.h"
#include "engine/core/Record.h"

#include <array>

namespace MasterData {

/// A dress rank. The rows ascend.
struct MasterCordeDressPointData {
    int Id = 0;
    int BorderValue = 0; ///< The least dressing points of the rank.
    int Rank = 0;
    std::array<int, AvatarDefs::NormalBonusParameterNum> CorrectTextId{};
    std::array<int, AvatarDefs::NormalBonusParameterNum> ParameterCorrectValue{}; ///< In percent.
    FIELDS(Id, BorderValue, Rank, CorrectTextId, ParameterCorrectValue)
};

} // namespace MasterData
