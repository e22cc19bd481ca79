// What arriving at a destination pays.
#include "server/Feature.h"
#include "server/player/Effects.h"
#include "server/player/Turns.h"

namespace server {
namespace {

// Works out what a destination pays at the player's present rank, and pays it on arrival.
// CityInformation serves both uses: without a goal it only shows the bonuses, with one it also
// pays them, raises the city's rank, resets the trip and keeps its answer in LastArrival. A
// repeated report gets that answer back until ForgetArrival drops it at the end of the turn.
constexpr int HighestRank = 10;
constexpr int EarlyTurns = 6;
// This is the row of the parameter table that holds the coins per rank, not the amount itself.
constexpr int CoinsPerRankParameter = 2;
constexpr int RewardUpItem = 100108;
/// Most of the rival's tricks, and the lucky card that stops at a destination.
constexpr std::array LiftedOnArrival = {100101, 100102, 100103, 100104, 100105, 100106, 100109, 100112, 100113, 100114};

/// The arrival of this turn, kept so that a report that comes twice pays once.
struct LastArrival {
    static constexpr auto Key = "last_arrival";

    int city = 0;
    std::string answer;

    STORED(LastArrival, city, answer)
};

struct Bonuses {
    std::vector<Reward> normal;
    std::vector<Reward> first;
    std::vector<Reward> early;
};

/// The factor does not apply to the coins that the rank adds.
std::vector<Reward> BonusOf(Game& game, int bonusId, int rank, int factor = 1) {
    // An id without a row pays nothing, which is what BonusesAt relies on when it passes 0 for the
    // first bonus above rank 1.
    const Json* bonus = game.tables.Find("master_citybonus", bonusId);
    if (!bonus) return {};
    const int coinsPerRank = game.tables.Row("master_game_control_parameters", CoinsPerRankParameter).value("Value", 0);

    std::vector<Reward> rewards;
    for (const Json& item : bonus->value("ItemList", Json::array())) {
        Reward& reward = rewards.emplace_back(Reward::OfItem(item.value("ItemId", 0), item.value("Value", 0) * factor));
        // Pay sums by this id and builds its rewards from it, so it must be the item's id for
        // currencies too.
        reward.id = item.value("ItemId", 0);
        // With 500 coins in the table, factor 2, rank 3 and 100 coins per rank, the count is 1000
        // + 200 = 1200.
        if (reward.type == RewardType::Coin) reward.count += (rank - 1) * coinsPerRank;
    }
    return rewards;
}

Bonuses BonusesAt(Game& game, const Json& city, int rank, int factor = 1) {
    // The factor reaches the normal bonus alone; the first and early ones are paid as the tables
    // have them.
    return {.normal = BonusOf(game, city.value("NormalBonusId", 0), rank, factor),
            .first = BonusOf(game, rank == 1 ? city.value("FirstBonusId", 0) : 0, rank),
            .early = BonusOf(game, city.value("EarlyBonusId", 0), rank)};
}

Json Describe(const Bonuses& bonuses) {
    const auto rows = [](const std::vector<Reward>& rewards) {
        Json list = Json::array();
        for (const Reward& reward : rewards) {
            list.push_back(
                {{"reward_item_id", reward.id}, {"reward_item_type", reward.type}, {"reward_item_num", reward.count}});
        }
        return list;
    };
    return {{"normal_bonus", rows(bonuses.normal)},
            {"first_bonus", rows(bonuses.first)},
            {"early_bonus", rows(bonuses.early)}};
}

int ItemUnlockedAt(const Json& city, int rank) {
    for (const Json& item : city.value("ShopItems", Json::array())) {
        if (item.value("UnlockRank", 0) == rank) return item.value("Id", 0);
    }
    return 0;
}

/// In one sum for each item, as the client books it: a sum that does not fit is refused whole.
void Pay(Player& player, const Bonuses& bonuses) {
    std::map<int, int> sums;
    for (const auto* group : {&bonuses.normal, &bonuses.first, &bonuses.early}) {
        for (const Reward& reward : *group) {
            sums[reward.id] += reward.count;
        }
    }
    for (const auto& [item, count] : sums) {
        Grant(player, Reward::OfItem(item, count));
    }
}

void StartNewTrip(Player& player) {
    // With no cell spent, the panels and presents of the board can pay again on the new trip.
    player.State<Board>().spentCells.clear();
    std::erase_if(player.State<Effects>().inForce,
                  [](const Effect& effect) { return std::ranges::count(LiftedOnArrival, effect.item_id) > 0; });
}

Json CityInformation(Call& call) {
    Player& player = call.Caller();
    Board& board = player.State<Board>();
    LastArrival& last = player.State<LastArrival>();
    const int cityId = call.Int("city_id");
    const bool isArrival = call.Int("goal") != 0;
    // This must come before the rank is read: the first report has already raised it, so working
    // the answer out again would show the bonuses of the next rank.
    if (isArrival && last.city == cityId) return Json::parse(last.answer);

    const Json& city = call.game.tables.Row("master_city", cityId);
    const int rank = board.RankOf(cityId);
    // After 4 turns 2 are left; from 6 turns on the result is 0 and the early bonus is dropped
    // below.
    const int earlyTurnsLeft = std::max(EarlyTurns - board.turnsToDestination, 0);
    Bonuses bonuses = BonusesAt(call.game, city, rank, IsInForce(player, RewardUpItem) ? 2 : 1);
    if (earlyTurnsLeft == 0) bonuses.early.clear();

    // The answer is built before anything changes, so it tells the rank that is being paid. The
    // preview of the next rank leaves out the doubling, and at rank 10 its three lists are empty.
    const Json answer = {
        {"GoalReward", Describe(bonuses)},
        {"NextGoalReward", Describe(rank < HighestRank ? BonusesAt(call.game, city, rank + 1) : Bonuses())},
        {"EarlyBonusTurn", earlyTurnsLeft},
        {"UnlockLineup", {{"shop_item_id", ItemUnlockedAt(city, rank + 1)}}},
    };
    if (!isArrival) return answer;

    Require(std::ranges::count(board.destinations, cityId) > 0);
    Pay(player, bonuses);
    // Rank 10 stays 10, so later arrivals go on paying at that rank.
    board.cityRanks[cityId] = std::min(rank + 1, HighestRank);
    StartNewTrip(player);
    last = {cityId, answer.dump()};
    return answer;
}

// Without this, reaching the same city again in a later turn would return the old answer and pay
// nothing.
void ForgetArrival(Player& player, const TurnReport&, Json&) {
    player.State<LastArrival>() = {};
}

const OnTurnEnd forgetArrival("cities", ForgetArrival);

const Route routes[] = {{"city/information", CityInformation}};

} // namespace
} // namespace server
