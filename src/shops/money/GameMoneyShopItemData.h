/*
 * Carries a shop row by value from the lineup answers to the cells. It is one flat struct instead
 * of a type per source, so which fields mean something depends on the factory that built the row.
 * A zero may therefore be a real value or just a field that the source does not fill.
 */
#pragma once

#include "data/defs/MenuDefs.h"
#include "data/defs/PlatformType.h"
#include "foundation/Engine.h"
#include "shops/money/GlobalShopCalls.h"

/// One row of the currency shop: a recommended set, a handy item, or a diamond or coin pack. What its source does not
/// say keeps its zero.
struct GameMoneyShopItemData {
    using Action = Callback<void(const GameMoneyShopItemData&)>;
    using DetailCallback = Callback<void(int)>;

    static GameMoneyShopItemData FromRecommend(const NWRecommendShopLineup::LineupInfo& info);
    static GameMoneyShopItemData FromBenriitem(const NWBenriitemShopLineup::LineupInfo& info);
    static GameMoneyShopItemData FromPack(MenuDefs::ShopType type,
                                          const MasterData::MasterGameMoneyShopItemsData& pack);

    MenuDefs::ShopType ShopType{};
    // Both callbacks are left unset by the factories and must be assigned separately.
    Action ClickAction;
    DetailCallback DetailAction;

    // Price and IconId are filled for every kind of row; the rest of this group, down to Platform,
    // comes from packs.
    int Price = 0;
    int IconId = 0;
    int MasterId = 0;
    int NameId = 0;
    GameMoneyDefs::Category Category{};
    GameMoneyDefs::PaymentType PaymentType{};
    int BaseValue = 0;
    int BonusValue = 0;
    bool IsSale = false;
    std::string StoreId;
    App::Env::PlatformType Platform{};

    // These two ids belong to offers: the first is filled for sets and handy items, Set_id for
    // sets alone.
    int Shop_contents_id = 0;
    int Set_id = 0;
    std::string Description;
    int Price_type = 0; ///< 0 coins, 1 diamonds.
    int Limit_num = 0;
    int Sale_type = 0;
    int Sale_value = 0;
    std::string Exist_start_date;
    std::string Exist_end_date;
    std::string Week_day;
    std::string Month_day;
    std::string Open_time;
    std::string Close_time;
    std::string Biginner_hour;
    int Buy_num = 0;

    // Filled by FromBenriitem; other rows keep 0 and an empty string.
    int Benri_category = 0;
    int Benri_item_id = 0;
    int Benri_item_count = 0;
    std::string Benri_item_limit_interval_date;

    bool Buy_enable = false;
    int Rest_buy = 0;
    bool UseNameId = false;
};
