/*
 * Checks the trading of crystals from a drawn lineup. The tests first hold enough for whichever
 * trade is drawn, then take ids, limits and prices from the lineup's own answer, so they do not
 * depend on what the draw gives. One test uses up a trade's limit and balances the crystals; the
 * other pays for a new lineup and tries an id from the old one.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int StaleLineup = 2085;

class RecyclingTest : public ServerTest {
protected:
    // Goes through the needs of all trades in the table, since the lineup is not known yet. The
    // first element of a need is its crystal id.
    void HoldPlenty(int coins) {
        Edit([coins](Player& player) {
            player.State<Wallet>().coins = coins;
            player.State<Wallet>().gems = 100;
            for (const Json& trade : player.game.tables.Rows("recycle_trades")) {
                for (const Json& need : trade["needs"]) {
                    player.State<Inventory>().crystals[need[0].get<int>()] = 50;
                }
            }
        });
    }

    // With 0 the current lineup is shown; with 1 a new one is drawn and paid for.
    Json Lineup(int shuffle) { return Post("recycle/lineup", {{"shuffle", shuffle}}); }
    int Trade(int recycleId) { return StatusOf("recycle/trade", {{"recycle_id", recycleId}}); }
};

TEST_F(RecyclingTest, ATradeIsAllowedUpToItsLimitAndTakesWhatItNeeds) {
    HoldPlenty(5000);
    const Json first = Lineup(0)["Lineup"][0];
    const int id = first["recycle_id"];
    const int limit = first["limit_num"];
    // Keyed by crystal, so one that is both given and needed is counted once and its gain and cost
    // are netted.
    std::map<int, int> before;
    Edit([&](Player& player) {
        before[first["crystal_id"]] = Held(player, RewardType::Crystal, first["crystal_id"]);
        for (const Json& need : first["need_crystal_list"]) {
            before[need["crystal_id"]] = Held(player, RewardType::Crystal, need["crystal_id"]);
        }
    });
    for (int trade = 0; trade < limit; ++trade) {
        EXPECT_EQ(Trade(id), Status::Success);
    }
    EXPECT_EQ(Trade(id), Status::NotAllowed);
    EXPECT_EQ(Lineup(0)["Lineup"][0]["trade_count"], limit);
    Edit([&](Player& player) {
        std::map<int, int> expected = before;
        expected[first["crystal_id"]] += limit * first["crystal_num"].get<int>();
        for (const Json& need : first["need_crystal_list"]) {
            // With 5 needed in each trade, 50 held and a limit of 3, the expectation would be 50 -
            // 3 * 5 = 35.
            expected[need["crystal_id"]] -= limit * need["crystal_num"].get<int>();
        }
        for (const auto& [crystal, count] : expected) {
            EXPECT_EQ(Held(player, RewardType::Crystal, crystal), count) << crystal;
        }
    });
}

TEST_F(RecyclingTest, AShuffleIsPaidAndCountedAndLeavesOldTradesStale) {
    // A shuffle costs 100 coins: 120 pay for one and leave 20, too few for the second. The 100
    // gems also held do not stand in for coins.
    HoldPlenty(120);
    const Json before = Lineup(0);
    const int oldId = before["Lineup"][0]["recycle_id"];
    const Json after = Lineup(1);
    EXPECT_EQ(after["User_info"]["purrel_coins_num"], 20);
    EXPECT_EQ(after["ShuffleCount"], before["ShuffleCount"].get<int>() - 1);
    EXPECT_EQ(Trade(oldId), StaleLineup);
    EXPECT_EQ(StatusOf("recycle/lineup", {{"shuffle", 1}}), Status::NotEnough);
}

} // namespace
} // namespace server
