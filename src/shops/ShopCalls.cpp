/*
 * Sorts a received lineup and books a finished purchase: the answer first goes into the player's
 * profile, and the usage report then reads the coins from there.
 */
#include "shops/ShopCalls.h"

#include "app/platform/Analytics.h"
#include "data/user/UserProfileData.h"
#include "ui/screens/MenuUtility.h"

std::vector<NWShopLineup::LineupInfo> NWShopLineup::Response::lineup_list() const {
    std::vector<LineupInfo> ordered = Lineup;
    // Works on a copy. Ranks 3, 1, 3 come out as 1, 3, 3, and the two offers of rank 3 keep their
    // order.
    std::ranges::stable_sort(ordered, {}, &LineupInfo::unlock_rank);
    return ordered;
}

void NetworkRequestShopBuy::Perther(const Response& answer) {
    UserProfileData& profile = MyProfile();
    profile.m_UserID = answer.User_info.user_id;
    profile.m_UserName = answer.User_info.user_name;
    profile.TakeWallet(answer.User_info);
    ReportUsage();
}

void NetworkRequestShopBuy::ReportUsage() const {
    const int itemId = m_Param.shop_item_id;
    const auto report = [&](const char* event, const char* placeKey, int place, const char* itemKey) {
        Analytics::CustomEvent(event, {{placeKey, place},
                                       {"BuyNum", m_Param.quantity},
                                       {"HaveNum", MenuUtility::GetItemAmount(itemId)},
                                       {itemKey, itemId},
                                       {"CoinNo", MyProfile().m_Coin}});
    };
    // The item's type picks the event and its place: the map for a board item, the city for a
    // crystal or a building. A request made without a city reports 0.
    switch (MenuUtility::GetItemType(itemId)) {
    case MenuDefs::ItemType::BoardItem: return report("BuyItem", "MapPos", m_Param.map_id, "ItemMasterId");
    case MenuDefs::ItemType::Crystal: return report("BuyCrystal", "CityMasterID", m_CityId, "CrystalMasterId");
    case MenuDefs::ItemType::Building: return report("BuyDeco", "CityMasterID", m_CityId, "DecoMasterId");
    default: return;
    }
}
