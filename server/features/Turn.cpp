// The throw, the end of a turn, and the destinations.
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/Turns.h"

namespace server {
namespace {

// Handles the dice, the end of a turn and the list of destination cities. EndTurn stores the
// reported position, replaces a destination that was reached, and then lets the OnTurnEnd handlers
// work before it describes the player. Destinations are kept as city numbers, while cells are
// named by map id, so a station's parameter links the two. The remaining calls redraw, add or
// exchange destinations and keep a city from standing in the list twice.
constexpr int RecoveryGems = 20;
constexpr int ShuffleGems = 5;
constexpr Time FreeShuffleInterval = 4 * Hour;

Json UseDice(Call& call) {
    Player& player = call.Caller();
    Spend(player, {RewardType::Dice, 0, 1});
    return {{"User_info", UserInfo(player)}};
}

Json RecoverDice(Call& call) {
    Player& player = call.Caller();
    const bool paysGems = call.Int("is_diamond") != 0;
    // The payment comes first, so a refused one gives no dice.
    Spend(player, paysGems ? Reward{RewardType::Diamond, 0, RecoveryGems} : Reward{RewardType::RecoveryTicket, 0, 1});
    // Asks for the whole maximum whatever dice are left, and leaves it to the cap to cut the
    // excess.
    GrantUpToCap(player, {RewardType::Dice, 0, MovesOf(player).maximum});
    return {{"User_info", UserInfo(player)}};
}

int RegionOf(Game& game, int city) {
    return game.tables.Row("master_city", city).value("RegionId", 0);
}

/// The client draws the new destination. False when the piece is on no destination, as when the report comes twice.
bool RenewDestination(Game& game, Board& board, const TurnReport& turn, int goalCell) {
    const RouteCell& goal = RouteCellAt(game, goalCell);
    Require(goal.type == CellType::Station);
    if (std::ranges::count(board.destinations, goal.parameter) > 0) return false;
    // Tries the final position first, then the end of the walk. At most one destination is
    // replaced in a turn, even if both cells are on one.
    for (const int cell : {turn.position, turn.walkEnd}) {
        const auto reached = std::ranges::find(board.destinations, RouteCellAt(game, cell).parameter);
        if (reached == board.destinations.end()) continue;
        *reached = goal.parameter;
        return true;
    }
    return false;
}

Json EndTurn(Call& call) {
    Player& player = call.Caller();
    Board& board = player.State<Board>();
    // Carries the old board position along, so it must be built before the position is overwritten
    // below.
    const TurnReport turn{call.Int("dice_map_id"), call.Int("bonus_map_id"), board.position};
    // Checked before anything is stored, so a report from a region not yet open leaves the board
    // as it was.
    Require(RouteCellAt(call.game, turn.position).region <= board.areaLevel + 1);
    board.position = turn.position;

    const int goalCell = call.Int("goal_id");
    // A goal of 0 means that the client drew no new destination, and no cell is looked up for it.
    const bool hasArrived = goalCell != 0 && RenewDestination(call.game, board, turn, goalCell);
    board.turnsToDestination = hasArrived ? 0 : board.turnsToDestination + 1;

    Json answer = {{"NowMulti", 0}, {"Effect_info", Json::array()}};
    // The handlers may change the player as well as the answer, so the counts, the user info and
    // the badges are read only afterwards.
    OnTurnEnd::RunAll(player, turn, answer);
    answer["GoodCount"] = player.State<Profile>().goodCount;
    answer["User_info"] = UserInfo(player);
    answer["Batch"] = Badges(player);
    return answer;
}

/// A city of the region that is not taken, and that the piece is not standing on.
int DrawCity(Game& game, const Board& board, int region, const std::vector<int>& alsoTaken) {
    std::vector<int> candidates;
    for (const auto& [mapId, cell] : RouteCells(game)) {
        if (cell.type != CellType::Station || mapId == board.position || RegionOf(game, cell.parameter) != region)
            continue;
        // The board's list still holds the old cities during a shuffle, so a redraw cannot give
        // one of them back. The second list keeps out those drawn earlier in the same call.
        const auto uses =
            std::ranges::count(board.destinations, cell.parameter) + std::ranges::count(alsoTaken, cell.parameter);
        if (uses == 0) candidates.push_back(cell.parameter);
    }
    // A region whose stations are all taken or stood on refuses the whole shuffle.
    Require(!candidates.empty());
    return game.random.Pick(candidates);
}

Json ShuffleDestinations(Call& call) {
    Player& player = call.Caller();
    Board& board = player.State<Board>();
    // Only a free shuffle moves the clock, so paying does not delay the next free one. After a
    // free one at 8:00, one at 11:00 costs 5 gems and one at 12:00 is free again.
    if (call.game.now >= board.shuffledAt + FreeShuffleInterval) {
        board.shuffledAt = call.game.now;
    } else {
        Spend(player, {RewardType::Diamond, 0, ShuffleGems});
    }

    const int region = call.Int("region");
    std::vector<int> kept;
    std::vector<int> drawn;
    for (const int city : board.destinations) {
        const int home = RegionOf(call.game, city);
        // Region 0 redraws every destination. Each city is replaced from its own region, so the
        // number in each region stays the same.
        if (region == 0 || region == home) {
            drawn.push_back(DrawCity(call.game, board, home, drawn));
        } else {
            kept.push_back(city);
        }
    }
    Require(!drawn.empty());
    // Written back only when all draws are done, since DrawCity reads the old list. The new cities
    // end up behind the kept ones.
    board.destinations = kept;
    board.destinations.insert(board.destinations.end(), drawn.begin(), drawn.end());
    return {{"NewGoalCityList", drawn}};
}

/// The station of a city, when the board has one.
const RouteCell* StationOf(Game& game, int city) {
    for (const auto& [mapId, cell] : RouteCells(game)) {
        if (cell.type == CellType::Station && cell.parameter == city) return &cell;
    }
    return nullptr;
}

bool IsOpen(const Board& board, const RouteCell& cell) {
    return cell.region <= board.areaLevel + 1;
}

Json AddDestination(Call& call) {
    Board& board = call.Caller().State<Board>();
    const RouteCell& station = RouteCellAt(call.game, call.Int("map_id"));
    Require(station.type == CellType::Station && IsOpen(board, station));
    if (std::ranges::count(board.destinations, station.parameter) == 0) board.destinations.push_back(station.parameter);
    return {};
}

/// Each city of the remove list gives its place to the city at the same index of the new list.
Json ExchangeDestinations(Call& call) {
    Board& board = call.Caller().State<Board>();
    const std::vector<int> removed = call.Ints("remove_list");
    const std::vector<int> added = call.Ints("new_goal_list");
    Require(!removed.empty() && removed.size() == added.size());
    // The work is done on a copy, so a pair refused halfway leaves the board's own list untouched.
    std::vector<int> destinations = board.destinations;
    for (size_t index = 0; index < removed.size(); ++index) {
        const auto place = std::ranges::find(destinations, removed[index]);
        const RouteCell* station = StationOf(call.game, added[index]);
        Require(place != destinations.end() && station && IsOpen(board, *station));
        // Looks at the list as changed so far, so the order of pairs matters. With destinations 3
        // and 7, exchanging 3 for 5 and then 7 for 3 works, but exchanging 3 for 7 first is
        // refused because 7 is still there.
        Require(std::ranges::count(destinations, added[index]) == 0);
        *place = added[index];
    }
    board.destinations = destinations;
    return {};
}

Json ListOpenAreas(Call& call) {
    Player& player = call.Caller();
    // The level as stored, which is one below the highest open region.
    const Json world = {{"world_id", player.State<Profile>().world}, {"area_no", player.State<Board>().areaLevel}};
    return {{"AreaOpenList", Json::array({world})}};
}

const Route routes[] = {
    {"dice/use", UseDice},
    {"dice/recovery", RecoverDice},
    {"board/turnend", EndTurn},
    {"goalcity/shuffle/2", ShuffleDestinations},
    {"goalcity/shuffle", ExchangeDestinations},
    {"goalcity/set", AddDestination},
    {"areaopen/list", ListOpenAreas},
};

} // namespace
} // namespace server
