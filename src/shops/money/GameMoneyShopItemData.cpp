/*
 * Turns three kinds of shop source into one row type, so that later code can treat sets, handy
 * items and packs alike. Sets and handy items share most fields, so both start in FromOffer and
 * then add what is their own. Packs come from a different record and are copied field by field in
 * FromPack. None of the three sets the row's callbacks; those are left for the code that shows the
 * row.
 */
#include "shops/money/GameMoneyShopItemData.h"

namespace {

/// Sets and handy items carry the same offer fields under the same names.
template <class Info>
GameMoneyShopItemData FromOffer(MenuDefs::ShopType type, const Info& info) {
    GameMoneyShopItemData row;
    // The type comes from the calling factory, because the two lineup records have no field that
    // tells them apart.
    row.ShopType = type;
    row.Price = info.price_value;
    row.IconId = info.icon_id;
    row.Shop_contents_id = info.shop_contents_id;
    row.Description = info.description;
    // Price is an amount without a currency; for sets and handy items this field names it. Packs
    // fill PaymentType instead.
    row.Price_type = info.price_type;
    row.Limit_num = info.limit_num;
    row.Sale_type = info.sale_type;
    row.Sale_value = info.sale_value;
    row.Exist_start_date = info.exist_start_date;
    row.Exist_end_date = info.exist_end_date;
    row.Week_day = info.week_day;
    row.Month_day = info.month_day;
    row.Open_time = info.open_time;
    row.Close_time = info.close_time;
    row.Biginner_hour = info.biginner_hour;
    row.Buy_enable = info.buy_enable;
    row.Buy_num = info.buy_num;
    row.Rest_buy = info.rest_buy;
    return row;
}

} // namespace

GameMoneyShopItemData GameMoneyShopItemData::FromRecommend(const NWRecommendShopLineup::LineupInfo& info) {
    GameMoneyShopItemData row = FromOffer(MenuDefs::ShopType::Recommend, info);
    row.Set_id = info.set_id;
    return row;
}

GameMoneyShopItemData GameMoneyShopItemData::FromBenriitem(const NWBenriitemShopLineup::LineupInfo& info) {
    GameMoneyShopItemData row = FromOffer(MenuDefs::ShopType::Benriitem, info);
    // From here on come the fields that a set does not have: a handy item is a single thing with a
    // count, so its contents fit in the row itself.
    row.Benri_category = info.category;
    row.Benri_item_id = info.item_id;
    row.Benri_item_count = info.count;
    row.Benri_item_limit_interval_date = info.limit_interval_date;
    return row;
}

// The caller names the shop type; it is not derived from pack.Category, so the two must be kept in
// step by the caller.
GameMoneyShopItemData GameMoneyShopItemData::FromPack(MenuDefs::ShopType type,
                                                      const MasterData::MasterGameMoneyShopItemsData& pack) {
    GameMoneyShopItemData row;
    row.ShopType = type;
    row.Price = pack.Price;
    row.IconId = pack.IconId;
    // A pack's id goes here and Shop_contents_id stays 0, the reverse of the other two sources.
    // Code that needs the id must look at the row's kind first.
    row.MasterId = pack.Id;
    row.NameId = pack.NameId;
    row.Category = pack.Category;
    row.PaymentType = pack.PaymentType;
    row.BaseValue = pack.BaseValue;
    row.BonusValue = pack.BonusValue;
    row.IsSale = pack.IsSale;
    row.StoreId = pack.StoreId;
    row.Exist_start_date = pack.ExistStartDate;
    row.Exist_end_date = pack.ExistEndDate;
    row.Platform = pack.Platform;
    // The record holds a number; whatever is not 0 counts as true.
    row.UseNameId = pack.UseNameId != 0;
    row.Buy_enable = pack.BuyEnable;
    row.Buy_num = pack.BuyNum;
    row.Rest_buy = pack.RestBuy;
    row.Limit_num = pack.LimitNum;
    row.Sale_type = pack.SaleType;
    row.Sale_value = pack.SaleValue;
    return row;
}
