#pragma once

#include "shops/recycle/RecyclingShopCalls.h"

/// One trade of the recycling shop, as the lineup gives it. A trade is always one unit.
struct RecycleShopItemData {
    struct NeedElem {
        int Id = 0;
        int Value = 0;
    };
    using Action = Callback<void(const RecycleShopItemData&)>;

    RecycleShopItemData() = default;
    explicit RecycleShopItemData(const NWRecycleLineupGet::ItemInfo& entry);

    bool IsSoldOut() const { return BuyCount >= LimitedNum; }

    int Id = 0;     ///< The crystal received.
    int Amount = 0; ///< Received by each trade.
    int ShopItemId = 0;
    int DisplayNum = 0;
    std::optional<std::vector<NeedElem>> NeedElements; ///< Given by each trade.
    MenuDefs::PaymentType PaymentType{};
    int Price = 0;
    int LimitedNum = 0;
    int BuyCount = 0;
    bool IsExcess = false; ///< The received crystals would not fit.
    Action ClickAction;
    Action LongPressAction;
};
