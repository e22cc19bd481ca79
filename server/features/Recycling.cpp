// The recycling shop: a lineup of crystal trades for each player, drawn anew a few times a day.
#include "server/Feature.h"

namespace server {
namespace {

constexpr int Columns = 4;
constexpr int ShufflesADay = 3;
constexpr int ShuffleCostType = 0; // coins
constexpr int ShuffleCost = 100;
/// A trade of a lineup that has been drawn anew since the client read it.
constexpr int StaleLineup = 2085;
/// By the tables' number for the currency.
constexpr std::array Currencies = {RewardType::Coin, RewardType::Diamond, RewardType::Apple};

struct Recycling {
    static constexpr auto Key = "recycling";

    /// Rows of the trades' table, in the order of the columns.
    std::vector<int> lineup;
    std::vector<int> tradeCounts;
    /// Numbers each drawn lineup, so that a trade of an older one is told apart.
    int generation = 0;
    int shuffleDay = -1;
    int shufflesUsed = 0;

    STORED(Recycling, lineup, tradeCounts, generation, shuffleDay, shufflesUsed)
};

int RecycleId(const Recycling& shop, int column) {
    return shop.generation * 100 + column + 1;
}

void Draw(Game& game, Recycling& shop) {
    std::vector<int> pool;
    for (const Json& trade : game.tables.Rows("recycle_trades")) {
        pool.push_back(trade.value("id", 0));
    }
    game.random.Shuffle(pool);
    pool.resize(std::min<size_t>(pool.size(), Columns));
    shop.lineup = pool;
    shop.tradeCounts.assign(pool.size(), 0);
    ++shop.generation;
}

const Json& TradeOf(Game& game, int id) {
    for (const Json& trade : game.tables.Rows("recycle_trades")) {
        if (trade.value("id", 0) == id) return trade;
    }
    Refuse();
}

int ShufflesLeft(Game& game, Recycling& shop) {
    if (shop.shuffleDay != GameDay(game.now)) {
        shop.shuffleDay = GameDay(game.now);
        shop.shufflesUsed = 0;
    }
    return ShufflesADay - shop.shufflesUsed;
}

Json Describe(Game& game, const Recycling& shop, size_t column) {
    const Json& trade = TradeOf(game, shop.lineup[column]);
    Json needs = Json::array();
    for (const Json& need : trade.value("needs", Json::array())) {
        needs.push_back({{"crystal_id", need.at(0)}, {"crystal_num", need.at(1)}});
    }
    return {{"lineup_column_id", column + 1},
            {"recycle_id", RecycleId(shop, static_cast<int>(column))},
            {"trade_count", shop.tradeCounts[column]},
            {"crystal_id", trade.value("crystal", 0)},
            {"crystal_num", trade.value("amount", 0)},
            {"pay_type", trade.value("pay_type", 0)},
            {"pay_value", trade.value("price", 0)},
            {"limit_num", trade.value("limit", 1)},
            {"need_crystal_list", needs}};
}

Json Wallet(Player& player) {
    return {{"purrel_gems_num", Held(player, RewardType::Diamond)},
            {"purrel_coins_num", Held(player, RewardType::Coin)}};
}

Json Lineup(Call& call) {
    Player& player = call.Caller();
    Recycling& shop = player.State<Recycling>();
    if (shop.lineup.empty()) Draw(call.game, shop);
    if (call.Int("shuffle") == 1) {
        Require(ShufflesLeft(call.game, shop) > 0);
        Spend(player, {Currencies.at(ShuffleCostType), 0, ShuffleCost});
        ++shop.shufflesUsed;
        Draw(call.game, shop);
    }
    Json lineup = Json::array();
    for (size_t column = 0; column < shop.lineup.size(); ++column) {
        lineup.push_back(Describe(call.game, shop, column));
    }
    return {{"ShuffleCount", ShufflesLeft(call.game, shop)},
            {"ShuffleCostType", ShuffleCostType},
            {"ShuffleCost", ShuffleCost},
            {"User_info", Wallet(player)},
            {"Lineup", lineup}};
}

Json Trade(Call& call) {
    Player& player = call.Caller();
    Recycling& shop = player.State<Recycling>();
    const int recycleId = call.Int("recycle_id");
    const int column = recycleId - shop.generation * 100 - 1;
    Require(column >= 0 && column < static_cast<int>(shop.lineup.size()), StaleLineup);

    const Json& trade = TradeOf(call.game, shop.lineup[column]);
    Require(shop.tradeCounts[column] < trade.value("limit", 1));
    ++shop.tradeCounts[column];
    Spend(player, {Currencies.at(trade.value("pay_type", 0)), 0, trade.value("price", 0)});
    for (const Json& need : trade.value("needs", Json::array())) {
        Spend(player, {RewardType::Crystal, need.at(0).get<int>(), need.at(1).get<int>()});
    }
    // The client adds the crystals to its own copy whatever the room, so the server takes them all or refuses.
    const Reward received{RewardType::Crystal, trade.value("crystal", 0), trade.value("amount", 0)};
    Require(Fits(player, received));
    Grant(player, received);
    return {{"User_info", Wallet(player)}};
}

const Route routes[] = {{"recycle/lineup", Lineup}, {"recycle/trade", Trade}};

} // namespace
} // namespace server
