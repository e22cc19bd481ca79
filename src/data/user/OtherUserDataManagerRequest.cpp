// The server call that brings another player's map.
#include "data/user/OtherUserDataManager.h"

#include "data/user/FriendMap.h"
#include "foundation/InGameDateTime.h"
#include "social/NetworkRequestFriendMapGet.h"

namespace {

// Fills a fresh profile from the map answer. A corde_set_id of 3 is kept as 2, while 0 stays 0
// instead of turning into -1.
void FillProfile(UserProfileData& profile, const UserInfo& info) {
    profile.m_UserID = info.user_id;
    profile.m_UserName = info.user_name;
    profile.m_UserLevel = info.user_level;
    profile.m_NowExp = info.exp_point;
    profile.m_Coin = info.purrel_coins_num;
    profile.m_Apple = info.apples_num;
    profile.m_Gem = info.purrel_gems_num;
    // The server counts the outfit sets from 1, the game from 0.
    profile.m_SelectedWear = info.corde_set_id > 0 ? info.corde_set_id - 1 : info.corde_set_id;
    profile.m_PlayWorld = info.current_world_no;
    profile.m_HappyPoint[0] = info.happy_point;
}

// Turns one row of the answer into a placed decoration; any reversal other than 0 means inverted.
UserDecopartsData DecorationOf(const DecoRow& row) {
    UserDecopartsData deco(row.decoparts_id, row.id);
    deco.World = row.world_id;
    deco.Region = AreaDefs::Region(row.region);
    deco.Invert = row.reversal != 0;
    deco.Position = {row.position_x, row.position_y};
    deco.Level = row.level;
    // Kept in whole seconds, so the ticks are divided down. A date that cannot be parsed counts as
    // the present game time.
    deco.BeforeHarvest = DateTime::Parse(row.last_harvest_date).value_or(GameNow()).Ticks() / TimeSpan::TicksPerSecond;
    return deco;
}

} // namespace

// Sends the call and repacks its answer for TakeMap. A failed call gives null, on which
// LoadUserDataFromAPI drops the player.
RoutineOf<std::shared_ptr<FriendMap>> OtherUserDataManager::RequestFriendMap(std::string userId) {
    const auto answer = co_await Call<NetworkRequestFriendMapGet>(userId);
    if (!answer) co_return nullptr;

    const auto map = std::make_shared<FriendMap>();
    // Stored as a status number, which TakeMap compares with StatusFriend.
    map->FriendStatus = answer.IsFriend;
    map->FriendPosition = App::FromMapId(answer.FriendMapId);
    map->harvestList = answer.HarvestDecoIdList;
    FillProfile(map->profile, answer.FriendInfo);
    std::ranges::transform(answer.DecoList, std::back_inserter(map->decoInfo), DecorationOf);
    co_return map;
}
