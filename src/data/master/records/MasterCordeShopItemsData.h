/*
 * Describes one entry of the outfit shop as plain data: the kind of entry, its price and how it is
 * paid, and its sale and limit details.
 */
#pragma once

#include "data/defs/MenuDefs.h"
#include "engine/core/Record.h"

#include <string>

namespace MasterData {

/// An entry of the outfit shop.
struct MasterCordeShopItemsData {
    enum class ItemType { Single, Seriese };

    int Id = 0;
    ItemType Type{};
    MenuDefs::PaymentType PriceType{};
    int Price = 0;
    int ShopId = 0;
    std::string SaleEndTime;
    std::string LimitedEndTime;
    // These flags stand apart from the end times above; nothing here derives one from the other.
    bool IsNew = false;
    bool IsSale = false;
    bool IsLimited = false;
    int State = 0;
    FIELDS(Id, Type, PriceType, Price, ShopId, SaleEndTime, LimitedEndTime, IsNew, IsSale, IsLimited, State)
};

} // namespace MasterData
