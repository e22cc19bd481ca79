#pragma once

#include "data/defs/AvatarDefs.h"
#include "data/master/records/MasterCordeShopItemsData.h"
#include "foundation/Engine.h"

namespace MasterData {
struct MasterCordeData;
struct MasterCordeSerieseData;
} // namespace MasterData

/// One row of an outfit list: a part or a whole series, with what its window does about it.
struct CordeItemData {
    using Type = MasterData::MasterCordeShopItemsData::ItemType;
    using Action = Callback<void(const CordeItemData&)>;
    using Test = Callback<bool(int)>;
    using SeriesParts = Callback<std::vector<CordeItemData>(int)>;

    CordeItemData() = default;
    CordeItemData(int id, Action click, Action longPress, int shopId = 0, Type type = Type::Single);
    CordeItemData(const MasterData::MasterCordeShopItemsData& entry, Action click, Action longPress,
                  SeriesParts seriesParts);
    /// The same thing at the same price, without badges or tests.
    CordeItemData(const CordeItemData& other, Action click, Action longPress);

    int Id = 0;
    const MasterData::MasterCordeData* CordeData = nullptr;
    const MasterData::MasterCordeSerieseData* SeriseData = nullptr;
    Type ItemType = Type::Single;
    AvatarDefs::Parts Category{}; ///< Its tab: Num for a series.
    int ShopId = 0;
    MenuDefs::PaymentType PriceType{};
    int Price = 0;
    bool IsNew = false;
    bool IsLimited = false;
    bool IsSale = false;
    int State = 0; ///< A CordeCategoryTab::State, which says the badge that shows; 0 outside the shop.
    Test IsSelectCorde;
    Test IsWearingCorde;
    Action ClickAction;
    Action LongPressAction;
    SeriesParts GetSeriseDataList;
};
