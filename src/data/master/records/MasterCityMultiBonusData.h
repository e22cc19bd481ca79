#pragma once

#include "data/master/records/ItemAmount.h"
#include "engine/core/Record.h"

#include <vector>

namespace MasterData {

/// What a shared destination pays, by order of arrival.
struct MasterCityMultiBonusData {
    using ItemData = ItemAmount;

    int Id = 0;
    std::vector<ItemData> Item1st;
    std::vector<ItemData> Item2nd;
    std::vector<ItemData> Item3rd;
    std::vector<ItemData> Item4th;
    FIELDS(Id, Item1st, Item2nd, Item3rd, Item4th)

    /// Everyone after the third gets the fourth list.
    const std::vector<ItemData>& GetData(int rank) const;
};

} // namespace MasterData
