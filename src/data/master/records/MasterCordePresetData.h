#pragma once

#include "data/defs/AvatarDefs.h"
#include "engine/core/Record.h"

#include <array>

namespace MasterData {

/// A complete outfit to start from.
struct MasterCordePresetData {
    int Id = 0;
    std::array<int, AvatarDefs::PartsNum> CategoryElementId{};
    FIELDS(Id, CategoryElementId)
};

} // namespace MasterData
