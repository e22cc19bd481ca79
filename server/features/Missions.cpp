// The missions that the client opens and counts, and their rewards.
#include "server/player/Missions.h"
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/EventPoints.h"

namespace server {
namespace {

constexpr auto MissionTable = "master_mission";
// Also the fallback for a held mission whose row is no longer in the table.
constexpr int MainCategory = 0;
constexpr int CharacterCategory = 2;
/// The unlock entry that ties a mission to the limited event of its table id.
constexpr int LimitedEventUnlock = 18;
/// The reward type whose value is an area level.
constexpr int OpenArea = 10;
// Caps the climb in OpenRegions. A region is numbered one above its area level, so the last region
// to draw from is 8.
constexpr int LastAreaLevel = 7;
constexpr size_t DestinationsPerRegion = 3;

// The map lives in the player's state, keyed by mission id. Handlers get a reference to it, so
// what they change is the stored mission itself and not a copy.
std::map<int, Mission>& MissionsOf(Call& call) {
    return call.Caller().State<Missions>().held;
}

Json List(Call& call) {
    Json list = Json::array();
    for (const auto& [id, mission] : MissionsOf(call)) {
        list.push_back(mission);
    }
    return {{"MissionList", list}};
}

Json Register(Call& call) {
    const int id = call.Int("mission_id");
    Require(call.game.tables.Find(MissionTable, id) != nullptr);
    const Mission fresh{.mission_id = id, .base_value = call.Int("base_value"), .reg_time = FormatTime(call.game.now)};
    // try_emplace leaves a mission that is already held as it is, so registering the same id again
    // answers the progress kept so far instead of starting over.
    return {{"Mission", MissionsOf(call).try_emplace(id, fresh).first->second}};
}

// A mission may have been deleted while its update was on the way.
Json Update(Call& call) {
    Json changed = Json::array();
    for (const Call& entry : call.Objects("mission_info")) {
        const auto found = MissionsOf(call).find(entry.Int("mission_id"));
        // An achieved mission is frozen: later counts cannot take it back below its target, and it
        // is left out of the answer.
        if (found == MissionsOf(call).end() || found->second.achieved) continue;

        Mission& mission = found->second;
        const int target = call.game.tables.Row(MissionTable, mission.mission_id).value("TargetValue", 0);
        // The reported count replaces the stored one; it is not added to it. It is held between 0
        // and the target, so with a target of 5 a report of 7 stores 5 and one of -2 stores 0.
        // That is why the equality test below is enough. A row without a target counts as 0 and is
        // achieved by its first update.
        mission.current_value = std::min(std::max(entry.Int("current_value"), 0), target);
        mission.achieved = mission.current_value == target;
        if (mission.achieved) mission.indicate_notice = 1;
        changed.push_back(mission);
    }
    return {{"MissionList", changed}};
}

Json Delete(Call& call) {
    for (const int id : call.Ints("mission_ids")) {
        // Erasing an id that is not held does nothing, so a repeated delete succeeds as well.
        MissionsOf(call).erase(id);
    }
    return {};
}

/// The client lists a mission of a limited event only while that event runs, or while its reward waits.
bool IsListedNow(Game& game, const Json* row, const Mission& mission) {
    // This comes before the event test, so a waiting reward keeps its mission listed after the
    // event has closed. A mission without a row has no unlock entries to test and counts as
    // listed.
    if (!row || (mission.achieved && !mission.rewarded)) return true;
    for (const Json& entry : row->value("UnlockDataList", Json::array())) {
        if (entry.value("Type", 0) == LimitedEventUnlock && entry.value("TableId", 0) != RunningEventId(game))
            return false;
    }
    return true;
}

// A tab that the player leaves has been seen, apart from the missions that it did not list.
Json ResetCategory(Call& call) {
    const int seen = call.Int("category");
    for (auto& [id, mission] : MissionsOf(call)) {
        const Json* row = call.game.tables.Find(MissionTable, id);
        const int category = row ? row->value("Category", MainCategory) : MainCategory;
        // The main tab covers character missions too: seen 0 clears categories 0 and 2, while seen
        // 2 clears only category 2.
        if (category != seen && !(seen == MainCategory && category == CharacterCategory)) continue;
        if (!IsListedNow(call.game, row, mission)) continue;
        mission.indicate_new = 0;
        mission.indicate_notice = 0;
    }
    return {};
}

/// Each new level gives a full set of moves, up to twice the maximum.
void GainExperience(Player& player, int experience) {
    // Experience is a running total that levels do not use up. One pass over the rows can raise
    // several levels, because each match moves the level that the next row is compared with. This
    // relies on the rows being in ascending order of level.
    Profile& profile = player.State<Profile>();
    profile.exp += experience;
    for (const Json& row : player.game.tables.Rows("master_player_level")) {
        if (row.value("Level", 0) != profile.level + 1 || row.value("Exp", 0) > profile.exp) continue;
        ++profile.level;
        Moves& moves = MovesOf(player);
        moves.maximum = row.value("Stamina", moves.maximum);
        // The new maximum must be set first, since both the gift and the cap use it. With a
        // maximum of 10, a count of 3 becomes 13 and a count of 15 stops at 20.
        moves.count = std::min(moves.count + moves.maximum, 2 * moves.maximum);
    }
}

std::vector<int> DrawDestinations(Game& game, int region) {
    std::vector<int> cities;
    for (const auto& [mapId, cell] : RouteCells(game)) {
        if (cell.type == CellType::Station && cell.region == region) cities.push_back(cell.parameter);
    }
    game.random.Shuffle(cities);
    // The minimum keeps resize from padding a region of fewer stations with city 0.
    cities.resize(std::min(cities.size(), DestinationsPerRegion));
    return cities;
}

void OpenRegions(Player& player, int areaLevel, Json& answer) {
    Board& board = player.State<Board>();
    // Levels are climbed one at a time so that each region passed gets its own destinations: going
    // from level 2 to 4 draws for regions 4 and 5. A level already reached draws nothing, and the
    // board never goes back.
    while (board.areaLevel < std::min(areaLevel, LastAreaLevel)) {
        ++board.areaLevel;
        for (const int city : DrawDestinations(player.game, board.areaLevel + 1)) {
            board.destinations.push_back(city);
            answer["NewGoalCity"].push_back(city);
        }
    }
    answer["AreaOpen"].push_back({{"reward_type", OpenArea}, {"reward_id", 0}, {"reward_value", areaLevel}});
}

void Pay(Player& player, const Json& entry, Json& answer) {
    const int type = entry.value("Type", 0);
    const Reward reward{static_cast<RewardType>(type), entry.value("TableId", 0), entry.value("Value", 0)};
    // An area entry is not a good to be granted: its value is the level to reach, carried here in
    // the reward's count.
    if (type == OpenArea) {
        OpenRegions(player, reward.count, answer);
    } else if (reward.type != RewardType::None) {
        GrantAndList(player, reward, answer);
    }
}

Json GiveReward(Call& call) {
    const auto found = MissionsOf(call).find(call.Int("mission_id"));
    // Refuses a mission that is not held, not achieved or already paid, so a repeated claim cannot
    // pay twice.
    Require(found != MissionsOf(call).end() && found->second.achieved && !found->second.rewarded);
    found->second.rewarded = 1;

    const Json& row = call.game.tables.Row(MissionTable, found->first);
    const int experience = row.value("RewardExp", 0);
    // The answer tells the experience gained, not the player's total.
    Json answer = {{"UserProfile", {{"exp_point", experience}}}};
    // The lists are created up front so that the client finds all four even when nothing goes into
    // them.
    for (const char* list : {"Reward", "Present", "AreaOpen", "NewGoalCity"}) {
        answer[list] = Json::array();
    }
    for (const char* column : {"RewardOpenList", "RewardHideList"}) {
        for (const Json& entry : row.value(column, Json::array())) {
            Pay(call.Caller(), entry, answer);
        }
    }
    GainExperience(call.Caller(), experience);
    return answer;
}

const Route routes[] = {
    {"mission/list", List},     {"mission/register", Register},           {"mission/update", Update},
    {"mission/delete", Delete}, {"mission/categoryreset", ResetCategory}, {"mission/reward", GiveReward},
};

} // namespace
} // namespace server
