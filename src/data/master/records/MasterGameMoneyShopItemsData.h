/*
 * Holds one currency pack as plain data: its price, base and bonus amounts, store ids, platform,
 * purchase counts and a period kept as two strings. The struct adds up and compares nothing, which
 * is left to the code that reads the row.
 */
#pragma once

#include "data/defs/GameMoneyDefs.h"
#include "data/defs/PlatformType.h"
#include "engine/core/Record.h"

#include <string>

namespace MasterData {

/// A pack of the currency shop.
struct MasterGameMoneyShopItemsData {
    int Id = 0;
    int IconId = 0;
    int NameId = 0;
    GameMoneyDefs::Category Category{};
    GameMoneyDefs::PaymentType PaymentType{};
    int Price = 0;
    int BaseValue = 0;
    int BonusValue = 0;
    bool IsSale = false;
    std::string StoreId;
    std::string ProductStoreId;
    int UseNameId = 0; ///< Not 0: the name is shown.
    App::Env::PlatformType Platform{};
    bool BuyEnable = false;
    // None of these counts is computed from the others here, so they agree only if the row's
    // source does.
    int BuyNum = 0;
    int RestBuy = 0;
    int LimitNum = 0;
    std::string DetailUrl;
    int SaleType = 0;
    int SaleValue = 0;
    std::string ExistStartDate;
    std::string ExistEndDate;
    FIELDS(Id, IconId, NameId, Category, PaymentType, Price, BaseValue, BonusValue, IsSale, StoreId, ProductStoreId,
           UseNameId, Platform, BuyEnable, BuyNum, RestBuy, LimitNum, DetailUrl, SaleType, SaleValue, ExistStartDate,
           ExistEndDate)
};

} // namespace MasterData
