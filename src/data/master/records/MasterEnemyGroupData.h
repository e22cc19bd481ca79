#pragma once

#include "engine/core/Record.h"

#include <vector>

namespace MasterData {

/// Enemies that come together.
struct MasterEnemyGroupData {
    int Id = 0;
    std::vector<int> EnemyDataIds;
    FIELDS(Id, EnemyDataIds)
};

} // namespace MasterData
