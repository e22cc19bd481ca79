#pragma once

#include "engine/core/Record.h"

#include <vector>

namespace MasterData {

/// What an honour pays.
struct MasterHonorRewardData {
    struct ItemData {
        int Id = 0;
        int Value = 0;
        FIELDS(Id, Value)
    };

    std::vector<ItemData> Rewards;
    FIELDS(Rewards)
};

} // namespace MasterData
