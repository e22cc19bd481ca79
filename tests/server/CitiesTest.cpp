/*
 * Covers what a city pays on arrival and what its shop sells. The tests put the player's board,
 * wallet and effects into a known state through Edit, make the calls a client would make, and
 * judge the outcome by the coins left.
 */
#include "server/player/Effects.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int Sapporo = 1100001;
constexpr int SapporoCell = MapId(107, 132);
constexpr int AppleTree = 55000002;

class CitiesTest : public ServerTest {
protected:
    int Coins() {
        int coins = 0;
        Edit([&coins](Player& player) { coins = Held(player, RewardType::Coin); });
        return coins;
    }

    // Replaces the coins as well, so sums after this call start from 100000 whatever the player
    // held before.
    void StandInSapporo(int rank) {
        Edit([rank](Player& player) {
            player.State<Board>().position = SapporoCell;
            player.State<Board>().cityRanks[Sapporo] = rank;
            player.State<Wallet>().coins = 100000;
        });
    }

    int Buy(int item, int quantity) {
        return StatusOf("shop/buy", {{"map_id", SapporoCell}, {"shop_item_id", item}, {"quantity", quantity}});
    }
};

TEST_F(CitiesTest, OnlyAnArrivalAtADestinationPaysAndOnlyOnce) {
    const int before = Coins();
    Post("city/information", {{"city_id", Sapporo}, {"goal", 0}});
    // This city is not among the destinations a new player starts with, so arriving there is
    // refused and pays nothing.
    EXPECT_EQ(StatusOf("city/information", {{"city_id", 1100002}, {"goal", 1}}), Status::NotAllowed);
    EXPECT_EQ(Coins(), before);

    const Json arrival = {{"city_id", Sapporo}, {"goal", 1}};
    const Json first = Post("city/information", arrival);
    // The repeated arrival gets the same reward in its answer, yet the total below has risen by
    // 800 once, not twice.
    EXPECT_EQ(Post("city/information", arrival)["GoalReward"], first["GoalReward"]);
    EXPECT_EQ(Coins(), before + 500 + 300);
}

TEST_F(CitiesTest, ALateArrivalAtARaisedCityDoublesOnlyItsBase) {
    StandInSapporo(3);
    // Must come before the arrival, which reckons its payment from the turns, the rank and the
    // running effect.
    Edit([](Player& player) {
        player.State<Board>().turnsToDestination = 6;
        StartEffect(player, EffectUser::System, 100108);
    });
    const int before = Coins();
    Post("city/information", {{"city_id", Sapporo}, {"goal", 1}});
    EXPECT_EQ(Coins(), before + 1200);
}

TEST_F(CitiesTest, AShopSellsOnlyWhatIsUnlockedToAPlayerWhoIsThere) {
    // Refused for the place alone: the same purchase succeeds at the end, once the player stands
    // in the city.
    EXPECT_NE(Buy(AppleTree, 1), Status::Success);
    StandInSapporo(1);
    EXPECT_NE(Buy(55000007, 1), Status::Success);
    EXPECT_NE(Buy(AppleTree, -1), Status::Success);
    EXPECT_EQ(Coins(), 100000);
    EXPECT_EQ(Buy(AppleTree, 1), Status::Success);
}

TEST_F(CitiesTest, ABargainHalvesOnePurchase) {
    constexpr int RedCrystal = 400001;
    StandInSapporo(1);
    Edit([](Player& player) { StartEffect(player, EffectUser::System, 100107); });
    Buy(RedCrystal, 1);
    Buy(RedCrystal, 1);
    // The first purchase costs 200 and uses the effect up; the second costs the full 400, which
    // leaves 99400.
    EXPECT_EQ(Coins(), 100000 - 200 - 400);
}

} // namespace
} // namespace server
