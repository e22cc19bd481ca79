/*
 * Copies a lineup entry into the record that the recycling shop's windows pass around, leaving the
 * excess mark and the callbacks at their defaults.
 */
#include "shops/recycle/RecycleShopItemData.h"

RecycleShopItemData::RecycleShopItemData(const NWRecycleLineupGet::ItemInfo& entry)
    : Id(entry.crystal_id), Amount(entry.crystal_num), ShopItemId(entry.recycle_id), DisplayNum(entry.lineup_column_id),
      PaymentType(entry.pay_type), Price(entry.pay_value), LimitedNum(entry.limit_num), BuyCount(entry.trade_count) {
    // Creates the list even when the trade asks for no crystals, so the optional is then present
    // but empty.
    auto& needs = NeedElements.emplace();
    for (const NWRecycleLineupGet::NeedElemInfo& need : entry.need_crystal_list) {
        needs.push_back({need.crystal_id, need.crystal_num});
    }
}
