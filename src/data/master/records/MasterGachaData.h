/*
 * Groups a gacha's rarity rates, its dates and its buttons in one row, each button being a nested
 * record with its own FIELDS list.
 */
#pragma once

#include "data/defs/GachaDefs.h"
#include "engine/core/Record.h"

#include <string>
#include <vector>

namespace MasterData {

/// A gacha and its buttons.
struct MasterGachaData {
    struct GachaButtonData {
        // Nothing here ties this to the Id of the row that holds the button, so the two have to be
        // kept equal by the data.
        int GachaId = 0;
        int ButtonId = 0;
        GachaDefs::GachaType GachaType{};
        GachaDefs::PlayType PlayType{};
        GachaDefs::CurrencyType CurrencyType{};
        int Price = 0;
        int IsFree = 0;
        FIELDS(GachaId, ButtonId, GachaType, PlayType, CurrencyType, Price, IsFree)

        GachaButtonData Copy() const { return *this; }
    };

    int Id = 0;
    GachaDefs::GachaType Type{};
    std::vector<float> RarityRateList;
    std::vector<GachaButtonData> ButtonDataList;
    std::string StartDate;
    std::string EndData;
    FIELDS(Id, Type, RarityRateList, ButtonDataList, StartDate, EndData)
};

} // namespace MasterData
