#pragma once

#include "data/defs/AreaDefs.h"
#include "engine/core/Record.h"

#include <string>
#include <vector>

namespace MasterData {

/// An item of a city's shop.
struct ShopItemData {
    int Id = 0;
    int UnlockRank = 0; ///< The city rank from which it is sold.
    FIELDS(Id, UnlockRank)
};

/// A city, which is a station on the map and may be a destination.
struct MasterCityData {
    int Id = 0;
    int NameId = 0;
    std::string Name;
    AreaDefs::Region RegionId{};
    int InitDist = 0; ///< Not 0: one of the first destinations of its region.
    int Rank = 0;
    std::vector<ShopItemData> ShopItems;
    int NormalBonusId = 0;
    int FirstBonusId = 0;
    int EarlyBonusId = 0;
    int MultiBonusId = 0;
    FIELDS(Id, NameId, Name, RegionId, InitDist, Rank, ShopItems, NormalBonusId, FirstBonusId, EarlyBonusId,
           MultiBonusId)
};

} // namespace MasterData
