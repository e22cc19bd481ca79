#include "net/login/NetworkRequestGameDataLoad.h"

#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "net/login/ProfileCounters.h"

namespace {

constexpr int RivalHiddenTurns = 10;
/// Keeps the arithmetic on a count from the server far from overflow.
constexpr int MostTurns = 1'000'000;

void TakeBoard(UserBoardData& board, const NWGameDataLoad::Response& answer) {
    board.Distinations = answer.GoalCityList;
    board.NumTurnToDistination = std::min(answer.DestTurnCount, MostTurns) + 1;
    board.Position = App::FromMapId(answer.UserMapId);
    board.StartEventEnd = answer.WhiteMapIdList;

    board.ClearFieldDevelopment();
    for (const int mapId : answer.DevelopmentMapList) {
        board.AddFieldDevelopment(mapId);
    }
    board.StartCityRank.clear();
    for (const auto& city : answer.CityRank) {
        board.StartCityRank[city.city_id] = city.rank;
    }
}

void TakeRival(UserProfileData& profile, const NWGameDataLoad::RosamelInfo& rival) {
    profile.m_RosamelHideTurn = RivalHiddenTurns - std::max(rival.appearance_turn, -MostTurns);
    profile.m_RosamelAppearTurn = rival.elapsed_turn;
    profile.m_RosamelPosition = rival.position_map_id;
    profile.m_RosamelAppearance = rival.appearance != 0;
    profile.m_RosamelAppearCount = rival.appearance_count;
}

} // namespace

void NetworkRequestGameDataLoad::Perther(const Response& answer) {
    UserProfileData& profile = MyProfile();
    TakeAllCounters(profile, answer.User_info);
    profile.TakeSelectedWear(answer.User_info.corde_set_id);
    profile.DistinationShuffleTimeDirectSet(answer.User_info.last_goal_shuffle_date);
    profile.TakeBadges(answer.Batch);
    TakeBoard(MyBoard(), answer);
    TakeRival(profile, answer.Rosamel);
}
