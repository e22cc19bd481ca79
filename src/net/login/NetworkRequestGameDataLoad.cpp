#include "net/login/NetworkRequestGameDataLoad.h"

#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "net/login/ProfileCounters.h"

namespace {

constexpr int RivalHiddenTurns = 10;
/// Keeps the arithmetic on a count from the server far from overflow.
constexpr int MostTurns = 1'000'000;

/// LISTED in place of HELD, or, where the answer left some of its rows out, added to it: what it left out may be held.
void Take(std::vector<int>& held, const std::vector<int>& listed, bool isShort) {
    if (!isShort) held.clear();
    for (const int id : listed) {
        if (std::ranges::find(held, id) == held.end()) held.push_back(id);
    }
}

void TakeBoard(UserBoardData& board, const NWGameDataLoad::Response& answer,
               const NetworkRequestGameDataLoad& request) {
    // The destinations fill their slots in order: a list that left one out would move the others.
    if (!request.HasLeftRowsOut("GoalCityList")) board.Distinations = answer.goal_city_list;
    board.NumTurnToDistination = std::min(answer.dest_count, MostTurns) + 1;
    board.Position = App::FromMapId(answer.map_id);
    Take(board.StartEventEnd, answer.white_mapid_list, request.HasLeftRowsOut("WhiteMapIdList"));

    if (!request.HasLeftRowsOut("DevelopmentMapList")) board.ClearFieldDevelopment();
    for (const int mapId : answer.dev_map_list) {
        board.AddFieldDevelopment(mapId);
    }
    if (!request.HasLeftRowsOut("CityRank")) board.StartCityRank.clear();
    for (const auto& city : answer.city_rank_info) {
        board.StartCityRank[city.city_id] = city.rank;
    }
}

void TakeRival(UserProfileData& profile, const NWGameDataLoad::RosamelInfo& rival) {
    profile.m_IsRosamelUnread = false;
    profile.m_RosamelHideTurn = RivalHiddenTurns - std::max(rival.appearance_turn, -MostTurns);
    profile.m_RosamelAppearTurn = rival.elapsed_turn;
    profile.m_RosamelPosition = rival.position_map_id;
    profile.m_RosamelAppearance = rival.appearance != 0;
    profile.m_RosamelAppearCount = rival.appearance_count;
}

} // namespace

// The board is drawn from the player's place on it. A side record that the answer leaves out keeps what the device
// holds; only the rival, whom the device would otherwise place where he was, waits off the board to be read again.
void NetworkRequestGameDataLoad::Perther(const Response& answer) {
    UserProfileData& profile = MyProfile();
    if (answer.user_info) {
        TakeAllCounters(profile, *answer.user_info);
        profile.TakeSelectedWear(answer.user_info->corde_set_id);
        profile.DistinationShuffleTimeDirectSet(answer.user_info->last_goal_shuffle_date);
    }
    if (answer.batch_info) profile.TakeBadges(*answer.batch_info);
    TakeBoard(MyBoard(), answer, *this);
    if (answer.rosamel_info) {
        TakeRival(profile, *answer.rosamel_info);
    } else {
        profile.m_IsRosamelUnread = true;
    }
}

void NetworkRequestRivalGet::Perther(const Response& answer) {
    TakeRival(MyProfile(), answer.Rosamel);
}
