/*
 * Works out what one shop item costs, how many more of it fit, and whether the player can pay.
 * FromLineup copies the server's row, and the other methods combine it with the player's present
 * items and balances at each call, so results change after a purchase. OwnedCount feeds OwnedCap
 * and UseExtraPrice, which settle the room and the unit price. GetNumOfMaxBuy joins the room with
 * the money and crystal checks.
 */
#include "shops/BoardShopItemData.h"

#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterGameControlParametersDefine.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"

namespace {

using Category = MasterData::MasterShopItemsData::CategoryType;

int ExtraPriceThreshold() {
    return static_cast<int>(
        Master().GetMasterGameControlParameters(MasterGameControlParametersDefine::BoardItemPurchaseLimitNum));
}

} // namespace

int BoardShopItemData::Price::Balance() const {
    switch (currency) {
    case MenuDefs::PaymentType::Gold: return MyProfile().m_Coin;
    case MenuDefs::PaymentType::Diamond: return MyProfile().m_Gem;
    case MenuDefs::PaymentType::Apple: return MyProfile().m_Apple;
    }
    // Another currency counts as a balance of 0, so a price above zero in it cannot be met.
    return 0;
}

// The city's fields are not part of the row and keep their defaults. CityRank stays -1 until the
// caller sets it, and IsLocked counts that as too small.
BoardShopItemData BoardShopItemData::FromLineup(const NWShopLineup::LineupInfo& row) {
    BoardShopItemData item{.MasterData = {row.shop_item_id,
                                          row.category,
                                          row.pay_type,
                                          row.pay_value,
                                          row.have_extra_price,
                                          row.pay_type_ex,
                                          row.pay_value_ex,
                                          {}},
                           .UnlockRank = row.unlock_rank,
                           .LimitedTime = row.limited_time,
                           .LimitNum = row.sale_limit,
                           .BuyCount = row.buy_count};
    // Needs beyond MaxNeedElements are left out, and so are not checked either.
    for (size_t index = 0; index < std::min(row.need_crystal_list.size(), MaxNeedElements); ++index) {
        const NWShopLineup::NeedCrystalInfo& need = row.need_crystal_list[index];
        item.MasterData.NeedElemList.push_back({need.crystal_id, need.crystal_num});
    }
    return item;
}

int BoardShopItemData::OwnedCount() const {
    switch (MasterData.Category) {
    case Category::Building: return MyItems().GetDecoPartsNum(MasterData.Id);
    case Category::Crystal: return MyItems().GetCrystalNum(MasterData.Id);
    case Category::BoardItem: return MyItems().GetBoardItemNum(MasterData.Id);
    }
    return 0;
}

int BoardShopItemData::OwnedCap() const {
    // Below the threshold the cap is the threshold itself, so one purchase cannot run past the
    // point where the price changes. With a threshold of 10 and 7 owned the cap is 10 and the room
    // 3; from 10 owned the category's cap applies.
    if (MasterData.HaveExtraPrice == 1 && OwnedCount() < ExtraPriceThreshold()) return ExtraPriceThreshold();
    switch (MasterData.Category) {
    case Category::Building: return UserItemData::NumMaxSameIDDecoparts;
    case Category::Crystal: return UserItemData::NumMaxCrystal;
    case Category::BoardItem: return UserItemData::NumMaxBoardItem;
    }
    return 0;
}

int BoardShopItemData::Room() const {
    const int room = OwnedCap() - OwnedCount();
    if (MasterData.Category != Category::Building) return room;
    // Buildings also share a limit over all kinds: with room for 5 of this one but 2 places left
    // in total, the result is 2.
    return std::min(room, UserItemData::NumMaxDecopartsData - MyItems().GetDecopartsTotalNum());
}

bool BoardShopItemData::UseExtraPrice() const {
    return MasterData.Category == Category::BoardItem && MasterData.HaveExtraPrice == 1 &&
           OwnedCount() >= ExtraPriceThreshold();
}

BoardShopItemData::Price BoardShopItemData::UnitPrice() const {
    if (UseExtraPrice()) return {MasterData.PayTypeEx, MasterData.PayValueEx};
    return {MasterData.PayType, MasterData.PayValue};
}

CallPrice BoardShopItemData::Charge(int buyNum) const {
    const Price price = UnitPrice();
    return PriceIn(price.currency, GetItemPrice(price.amount, buyNum));
}

bool BoardShopItemData::IsLocked() const {
    const bool isCityTooSmall = CityRank < 1 || CityRank < UnlockRank;
    // An UnlockUserRank below 1 means no such level is set, so only the city's rank decides. With
    // UnlockRank 3 and CityRank 2 the item is then locked.
    const bool isPlayerHighEnough = UnlockUserRank >= 1 && MyProfile().m_UserLevel >= UnlockUserRank;
    return isCityTooSmall && !isPlayerHighEnough;
}

int BoardShopItemData::GetItemPrice(int itemPrice, int buyNum) {
    // Multiplied in 64 bits and then clamped: 100000 times 30000 would be 3000000000 and becomes
    // 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{itemPrice} * buyNum, 0, std::numeric_limits<int>::max()));
}

bool BoardShopItemData::HaveNeedCrystal(const MasterData::MasterShopItemsData::NeedElem& elem, int buyNum) {
    // An id below 1 is an empty entry and asks for nothing.
    return elem.Id < 1 || MyItems().GetCrystalNum(elem.Id) >= int64_t{elem.Value} * buyNum;
}

bool BoardShopItemData::HaveNeedMoney(int buyNum) const {
    const Price price = UnitPrice();
    // Compares the full 64-bit total, not the clamped one from GetItemPrice, so a huge total
    // cannot pass as affordable.
    return price.Balance() >= int64_t{price.amount} * buyNum;
}

bool BoardShopItemData::CanBuyNum(int buyNum) const {
    const auto haveNeedCrystal = [buyNum](const auto& need) { return HaveNeedCrystal(need, buyNum); };
    return HaveNeedMoney(buyNum) && std::ranges::all_of(MasterData.NeedElemList, haveNeedCrystal);
}

int BoardShopItemData::GetNumOfMaxBuy() const {
    // Room can be negative when more is owned than the cap allows; that counts as no room.
    const int room = std::max(Room(), 0);
    // Tries quantities upward and stops at the first that fails. With room for 5 and money for 3,
    // quantity 4 fails and 3 is returned; with money for 4, the loop ends and 5 is returned.
    for (int quantity = 1; quantity < room; ++quantity) {
        if (!CanBuyNum(quantity)) return quantity - 1;
    }
    return room;
}
