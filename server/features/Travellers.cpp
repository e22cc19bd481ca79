// The other players who walk about on one's board.
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/FriendBonus.h"
#include "server/player/Neighbours.h"

namespace server {
namespace {

// Peoples a player's board with other players for one game day, walks them about and rewards
// meeting them. ListTravellers starts a new company when the day changes, tops it up when more
// regions are open, and moves those it has listed before. CountPasses works on that same stored
// company, so an id outside it has no effect.
constexpr size_t MostTravellers = 20;
constexpr size_t TravellersPerRegion = 3;
constexpr int CellsPerTurn = 10;
constexpr int RewardedPasses = 5;

bool IsOpen(Player& player, int mapId) {
    // The area level counts from 0: level 0 opens region 1, level 2 opens regions up to 3.
    return RouteCellAt(player.game, mapId).region <= player.State<Board>().areaLevel + 1;
}

int RandomOpenCell(Player& player) {
    std::vector<int> open;
    for (const auto& [mapId, cell] : RouteCells(player.game)) {
        if (IsOpen(player, mapId)) open.push_back(mapId);
    }
    return player.game.random.Pick(open);
}

/// A walk that never turns back.
int Wander(Player& player, int cell) {
    for (int step = 0, behind = 0; step < CellsPerTurn; ++step) {
        std::vector<int> ways = RouteCellAt(player.game, cell).neighbours;
        std::erase_if(ways, [&](int next) { return next == behind || !IsOpen(player, next); });
        // A dead end stops the walk early, since the only way on would be back.
        if (ways.empty()) break;
        behind = std::exchange(cell, player.game.random.Pick(ways));
    }
    return cell;
}

/// Friends come first.
void FillCompany(Player& player, Travellers& travellers) {
    const size_t regions = player.State<Board>().areaLevel + 1;
    // Area level 2 gives 3 regions and so 9 travellers; from level 6 on, 21 or more is cut to 20.
    const size_t wanted = std::min(regions * TravellersPerRegion, MostTravellers);
    if (travellers.byId.size() >= wanted) return;

    std::vector<int> candidates = SimulatedPlayers(player.game);
    player.game.random.Shuffle(candidates);
    const std::set<int>& friends = player.State<Friendships>().friends;
    // Friends go in unshuffled, in rising order of id, so with more friends than places the lowest
    // ids get in.
    candidates.insert(candidates.begin(), friends.begin(), friends.end());
    for (const int id : candidates) {
        // An id already in the company keeps its cell and its passes, so a top-up or a candidate
        // listed twice changes nothing for it.
        if (travellers.byId.size() < wanted) travellers.byId.try_emplace(id, Traveller{RandomOpenCell(player)});
    }
}

Json Describe(Player& player, int id, const Traveller& traveller) {
    Player& other = *player.game.FindPlayer(id);
    const Outfits& outfits = other.State<Outfits>();
    return {{"user_id", std::to_string(id)},
            {"map_id", traveller.cell},
            {"cordeSet", outfits.sets.at(outfits.wornSet)},
            {"is_friend", player.State<Friendships>().friends.count(id)},
            {"passed_count", traveller.passes},
            {"passed", traveller.passes >= RewardedPasses ? 1 : 0},
            {"create_date", FormatTime(other.State<Profile>().registeredAt)}};
}

Json ListTravellers(Call& call) {
    Player& player = call.Caller();
    Travellers& travellers = player.State<Travellers>();
    // The old pass counts go with the old company, so the same player can be rewarded again on a
    // new day.
    if (travellers.day != GameDay(call.game.now)) travellers = {GameDay(call.game.now)};
    FillCompany(player, travellers);

    Json list = Json::array();
    for (auto& [id, traveller] : travellers.byId) {
        // A newcomer is first listed on the cell it was given; the flag makes it walk from the
        // next list on.
        if (traveller.isOnTheWay) traveller.cell = Wander(player, traveller.cell);
        traveller.isOnTheWay = true;
        list.push_back(Describe(player, id, traveller));
    }
    return {{"NpcList", list}};
}

Json CountPasses(Call& call) {
    Player& player = call.Caller();
    const Json passed = call.body.value("npc_user_id", Json());
    Require(passed.is_array(), Status::InvalidRequest);
    for (auto& [id, traveller] : player.State<Travellers>().byId) {
        // Ids are compared as JSON strings, the form Describe sends them in, so plain numbers
        // match nobody. An id named twice in one call counts once, because the loop runs over the
        // company.
        const bool isPassed = std::find(passed.begin(), passed.end(), Json(std::to_string(id))) != passed.end();
        // The sixth pass of a day brings nothing to either player.
        if (!isPassed || traveller.passes >= RewardedPasses) continue;
        ++traveller.passes;
        const bool isFriend = player.State<Friendships>().friends.contains(id);
        const int points = isFriend ? FriendContactPoints : StrangerContactPoints;
        GrantUpToCap(player, {RewardType::FriendPoint, 0, points});
        // The other player learns of the pass with his next daily friend bonus.
        FriendBonusTally& theirs = player.game.FindPlayer(id)->State<FriendBonusTally>();
        ++theirs.contactCount;
        theirs.friendPoints += points;
    }
    return {};
}

const Route routes[] = {{"board/npclist", ListTravellers}, {"board/npcpass", CountPasses}};

} // namespace
} // namespace server
