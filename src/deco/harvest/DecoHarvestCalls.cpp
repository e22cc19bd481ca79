/*
 * Ties harvest calls to the player's data on both sides of the request. Before sending, the
 * harvested amounts are registered as gains with their upper limits; on the answer, the profile
 * takes the server's totals. A harvest at a friend's only records the harvested decorations on
 * that friend's data.
 */
#include "deco/harvest/DecoHarvestCalls.h"

#include "data/defs/GameDefs.h"
#include "data/user/MyData.h"
#include "data/user/OtherUserData.h"
#include "data/user/OtherUserDataManager.h"
#include "data/user/UserProfileData.h"
#include "ui/screens/MenuUtility.h"

namespace {

/// The counter of the player's record that a harvest of ITEMID adds to, and the most that it holds, or none.
std::optional<CallGain> GainOf(int itemId, int amount) {
    // Items of other types have no counter here and yield none. The apple limit is the player's
    // own, read at the time of the call.
    switch (MenuUtility::GetItemType(itemId)) {
    case MenuDefs::ItemType::Coin: return CallGain{"purrel_coins_num", amount, GameDefs::MaxValue::Coin};
    case MenuDefs::ItemType::Apple: return CallGain{"apples_num", amount, MyProfile().m_MaxApple};
    case MenuDefs::ItemType::Gem: return CallGain{"purrel_gems_num", amount, GameDefs::MaxValue::Gem};
    default: return std::nullopt;
    }
}

} // namespace

NetworkRequestDecoHarvest::NetworkRequestDecoHarvest(std::vector<int> uniqueIds, bool isAuto,
                                                     const std::map<int, int>& harvested)
    : NetworkRequest(std::move(uniqueIds), isAuto ? 1 : 0) {
    // For 30 coins and 2 of an item without a counter, one gain of 30 is added.
    for (const auto& [itemId, amount] : harvested) {
        if (const auto gain = GainOf(itemId, amount)) AddGain(*gain);
    }
}

// The values are totals that replace the old ones; adding the harvest on top would count it twice.
void NetworkRequestDecoHarvest::Perther(const Response& answer) {
    const NWDecoHarvest::UserInfo& info = answer.User_info;
    UserProfileData& profile = MyProfile();
    profile.m_UserLevel = info.user_level;
    profile.m_NowExp = info.exp_point;
    profile.m_HappyPoint[0] = info.happy_point;
    profile.m_MaxMove = info.movable_count_max;
    profile.InitialMoveNum(info.movable_count_remain);
    profile.TakeMoveClock(info.last_movable_count_update);
    profile.m_Coin = info.purrel_coins_num;
    profile.m_Apple = info.apples_num;
    profile.m_Gem = info.purrel_gems_num;
}

// The friend is found by the id in the answer; when no data is held for that id, the answer is
// dropped.
void NetworkRequestFriendDecoHarvest::Perther(const Response& answer) {
    const auto& others = OtherUserDataManager::Instance();
    const auto visited = others ? others->GetUserData(answer.User_info.user_id) : nullptr;
    if (visited) visited->AddHarvestedDecoID(answer.HarvestDecoIdList);
}
