#pragma once

#include "data/master/records/ItemAmount.h"
#include "engine/core/Record.h"

#include <vector>

namespace MasterData {

/// What arriving at a destination pays.
struct MasterCityBonusData {
    using ItemData = ItemAmount;

    int Id = 0;
    std::vector<ItemData> ItemList;
    FIELDS(Id, ItemList)

    MasterCityBonusData Clone() const { return *this; }
};

} // namespace MasterData
