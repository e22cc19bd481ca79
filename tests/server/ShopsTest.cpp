/*
 * Covers the shops that take coins or diamonds: recommended sets, coin and diamond packs, outfits,
 * handy items, the item shop on the board and the festival gachas. A test sets the wallet with
 * Hold, posts a purchase and compares the holdings before and after, so a refusal is checked both
 * by its status and by what it left untouched. Further tests cover action keys, which keep a
 * repeated call from being carried out again, and goods that are offered only at certain times or
 * after certain progress.
 */
#include "server/player/Spending.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int TravelSet = 14;
constexpr int CoinPack = 102;
constexpr int ThousandYenPack = 3;
constexpr int RedRibbon = 6000901;
constexpr int BlossomHairpin = 6000501;
// The same ticket has two ids: this one names the goods in the handy-item shop, the next the board
// item that is delivered.
constexpr int HokkaidoTicketGoods = 24;
constexpr int HokkaidoTicket = 100026;
constexpr int ItemShopCell = MapId(104, 131);
constexpr int BlossomSet = 15;
constexpr int MoonSet = 16;
constexpr int BlossomGacha = 4;
constexpr int MoonGacha = 5;
/// From the clock's 15th of April to the 28th, when the moon-viewing festival opens.
constexpr Time ToTheMonthsEnd = 13 * Day;

class ShopsTest : public ServerTest {
protected:
    // Sets both balances outright and adds nothing to what was there, so naming one currency also
    // resets the other.
    void Hold(int coins, int gems) {
        Edit([=](Player& player) {
            player.State<Wallet>().coins = coins;
            player.State<Wallet>().gems = gems;
        });
    }

    /// The row of a list that has this value under `key`.
    static Json RowOf(const Json& list, const char* key, int value) {
        // A row without the key counts as 0. When no row matches, the empty object makes a field
        // looked up in it null, so the comparison fails in the test instead of throwing.
        for (const Json& row : list) {
            if (row.value(key, 0) == value) return row;
        }
        return Json::object();
    }

    // Relies on RowOf giving an empty object when nothing matches.
    static bool Lists(const Json& list, const char* key, int value) { return !RowOf(list, key, value).empty(); }

    int HeldOf(RewardType type, int id = 0) {
        int held = 0;
        Edit([&](Player& player) { held = server::Held(player, type, id); });
        return held;
    }
};

TEST_F(ShopsTest, ARecommendedSetIsSoldUpToItsLimitAndDeliversItsContents) {
    Hold(1000, 0);
    const Json buy = {{"shop_contents_id", TravelSet}, {"count", 1}};
    // Each set costs 300 coins and holds two of item 100024: three leave 1000 - 900 = 100 coins
    // and give 6 items.
    for (int bought = 0; bought < 3; ++bought)
        ASSERT_EQ(StatusOf("gshop/recommend/buy", buy), Status::Success);
    EXPECT_EQ(HeldOf(RewardType::Coin), 100);
    EXPECT_EQ(HeldOf(RewardType::BoardItem, 100024), 6);
    const Json listed = Post("gshop/recommend/list");
    EXPECT_EQ(RowOf(listed["List"], "shop_contents_id", TravelSet)["buy_enable"], false);
    // The 100 coins left would not pay for a fourth either, yet the answer is NotAllowed: the
    // limit is judged before the price.
    EXPECT_EQ(StatusOf("gshop/recommend/buy", buy), Status::NotAllowed);
    EXPECT_EQ(HeldOf(RewardType::Coin), 100);
}

TEST_F(ShopsTest, APurchaseThatCannotBePaidChangesNothing) {
    // Just short of both prices, 300 coins for the set and 30 diamonds for the pack.
    Hold(250, 20);
    EXPECT_EQ(StatusOf("gshop/recommend/buy", {{"shop_contents_id", TravelSet}, {"count", 1}}), Status::NotEnough);
    EXPECT_EQ(StatusOf("gshop/buy/coin", {{"shop_contents_id", CoinPack}}), Status::NotEnough);
    // Diamonds are sold by the store, never for diamonds.
    EXPECT_EQ(StatusOf("gshop/buy/coin", {{"shop_contents_id", ThousandYenPack}}), Status::NotAllowed);
    EXPECT_EQ(HeldOf(RewardType::Coin), 250);
    EXPECT_EQ(HeldOf(RewardType::BoardItem, 100024), 0);

    Hold(0, 30);
    ASSERT_EQ(StatusOf("gshop/buy/coin", {{"shop_contents_id", CoinPack}}), Status::Success);
    EXPECT_EQ(HeldOf(RewardType::Coin), 6500);
    EXPECT_EQ(HeldOf(RewardType::Diamond), 0);
}

TEST_F(ShopsTest, DiamondsWaitForABirthMonthAndKeepToTheMonthlyLimitOfTheAge) {
    const Json pack = {{"shop_contents_id", ThousandYenPack}};
    EXPECT_EQ(StatusOf("gshop/buy/gem", pack), Status::NotAllowed);
    EXPECT_EQ(StatusOf("gshop/birthday/set", {{"year", 2010}, {"month", 13}}), Status::InvalidRequest);
    ASSERT_EQ(StatusOf("gshop/birthday/set", {{"year", 2010}, {"month", 1}}), Status::Success);
    // The birth month can be set once, so a player cannot raise the limit by claiming an earlier
    // year.
    EXPECT_EQ(StatusOf("gshop/birthday/set", {{"year", 1980}, {"month", 1}}), Status::NotAllowed);

    // Each pack adds 1000 to the month: 3000 and two packs make 5000, and a third, which would
    // make 6000, is refused.
    Edit([](Player& player) { player.State<Spending>().PaidInMonthOf(player.game.now) = 3000; });
    const int before = HeldOf(RewardType::Diamond);
    ASSERT_EQ(StatusOf("gshop/buy/gem", pack), Status::Success);
    ASSERT_EQ(StatusOf("gshop/buy/gem", pack), Status::Success);
    EXPECT_EQ(StatusOf("gshop/buy/gem", pack), Status::NotAllowed);
    const Json check = Post("gshop/birthday/check");
    // Born in January 2010, with the clock in April 2025.
    EXPECT_EQ(check["Age"], 15);
    EXPECT_EQ(check["BirthdMonth"], 1);
    EXPECT_EQ(check["Total"], 5000);
    EXPECT_EQ(HeldOf(RewardType::Diamond), before + 2 * 110);
}

TEST_F(ShopsTest, AnOutfitCartIsBoughtWhollyOrNotAtAll) {
    // Exactly the price of the ribbon, which leaves 0 after the one purchase that succeeds.
    Hold(300, 10);
    Edit([](Player& player) { player.State<Inventory>().outfitParts[BlossomHairpin] = 1; });
    const Json cart = {{"corde_shop_ids", {RedRibbon, BlossomHairpin}}};
    // One part already owned refuses the whole cart, and the ribbon is not delivered either.
    EXPECT_EQ(StatusOf("corde/shop/buy", cart), Status::NotAllowed);
    // Two ribbons would cost 600 with 300 held, but the answer is NotAllowed and not NotEnough:
    // the repetition is judged first.
    EXPECT_EQ(StatusOf("corde/shop/buy", {{"corde_shop_ids", {RedRibbon, RedRibbon}}}), Status::NotAllowed);
    EXPECT_EQ(StatusOf("corde/shop/buy", {{"corde_shop_ids", {700001}}}), Status::InvalidRequest);
    EXPECT_EQ(HeldOf(RewardType::OutfitPart, RedRibbon), 0);
    EXPECT_EQ(HeldOf(RewardType::Coin), 300);

    ASSERT_EQ(StatusOf("corde/shop/buy", {{"corde_shop_ids", {RedRibbon}}}), Status::Success);
    EXPECT_EQ(HeldOf(RewardType::Coin), 0);
    const Json lineup = Post("corde/shop/list");
    EXPECT_EQ(RowOf(lineup["List"], "item_id", RedRibbon)["is_having"], true);
}

TEST_F(ShopsTest, AnActionIsCarriedOutOnceHoweverOftenItsKeyComes) {
    Hold(250, 0);
    const auto buy = [this](const char* key) {
        return Post("gshop/recommend/buy", {{"shop_contents_id", TravelSet}, {"count", 1}, {"action_key", key}});
    };
    // A refusal is not kept: the same action may succeed once it can be paid.
    EXPECT_EQ(buy("first")["Status"], Status::NotEnough);
    Hold(1000, 0);
    const Json first = buy("first");
    ASSERT_EQ(first["Status"], Status::Success);
    const int coinsAfterOne = HeldOf(RewardType::Coin);
    const int itemsAfterOne = HeldOf(RewardType::BoardItem, 100024);

    // The repeated key gets the first answer back in full, and the two checks after it show that
    // nothing was charged or delivered again.
    EXPECT_EQ(buy("first"), first);
    EXPECT_EQ(HeldOf(RewardType::Coin), coinsAfterOne);
    EXPECT_EQ(HeldOf(RewardType::BoardItem, 100024), itemsAfterOne);

    ASSERT_EQ(buy("second")["Status"], Status::Success);
    // The price is taken from the first purchase, 1000 - 700 = 300, so a new key must bring 700
    // down to 400.
    EXPECT_EQ(HeldOf(RewardType::Coin), coinsAfterOne - (1000 - coinsAfterOne));
    EXPECT_EQ(m_Server.AppliedTwice(), 0);
}

TEST_F(ShopsTest, ASpendingCallWithoutAKeyIsCountedAsAppliedTwiceAndAReadIsNot) {
    Hold(1000, 0);
    const Json buy = {{"shop_contents_id", TravelSet}, {"count", 1}};
    ASSERT_EQ(StatusOf("gshop/recommend/buy", buy), Status::Success);
    ASSERT_EQ(StatusOf("gshop/recommend/buy", buy), Status::Success);
    ASSERT_EQ(StatusOf("gshop/recommend/list"), Status::Success);
    // Both purchases count, the first one too: what matters is that the call spends and has no
    // key, not that an earlier one was like it.
    EXPECT_EQ(m_Server.AppliedTwice(), 2);
}

} // namespace
} // namespace server

namespace server {
namespace {

// A ticket to a region takes the player anywhere only once every region is open: no shop sells it before.
TEST_F(ShopsTest, ATicketToARegionIsSoldOnlyOnceEveryRegionIsOpen) {
    Hold(10'000, 0);
    const Json handyItem = {{"shop_contents_id", HokkaidoTicketGoods}, {"count", 1}};
    const Json fromThePanel = {{"map_id", ItemShopCell}, {"shop_item_id", HokkaidoTicket}, {"quantity", 1}};
    // Puts the player on the cell that the item shop's calls name as map_id.
    Edit([](Player& player) { player.State<Board>().position = ItemShopCell; });

    EXPECT_FALSE(Lists(Post("gshop/utility/list")["List"], "shop_contents_id", HokkaidoTicketGoods));
    EXPECT_FALSE(Lists(Post("shop/lineup", {{"map_id", ItemShopCell}})["Lineup"], "shop_item_id", HokkaidoTicket));
    // Being left out of the list is not enough: a purchase asked for directly by id must fail as
    // well.
    EXPECT_NE(StatusOf("gshop/utility/buy", handyItem), Status::Success);
    EXPECT_NE(StatusOf("shop/buy", fromThePanel), Status::Success);
    EXPECT_EQ(HeldOf(RewardType::BoardItem, HokkaidoTicket), 0);

    // The highest area level, at which the shops treat all regions as open.
    Edit([](Player& player) { player.State<Board>().areaLevel = Board::RegionCount - 1; });
    EXPECT_TRUE(Lists(Post("gshop/utility/list")["List"], "shop_contents_id", HokkaidoTicketGoods));
    EXPECT_TRUE(Lists(Post("shop/lineup", {{"map_id", ItemShopCell}})["Lineup"], "shop_item_id", HokkaidoTicket));
    EXPECT_EQ(StatusOf("gshop/utility/buy", handyItem), Status::Success);
    EXPECT_EQ(StatusOf("shop/buy", fromThePanel), Status::Success);
    // One ticket from each of the two shops.
    EXPECT_EQ(HeldOf(RewardType::BoardItem, HokkaidoTicket), 2);
}

// Each festival's set and gacha are offered while it is open, dated to the last day of its period (April has 30).
TEST_F(ShopsTest, AFestivalsSetAndGachaAreOfferedWhileItIsOpenUntilTheEndOfItsPeriod) {
    Hold(0, 1000);
    struct Festival {
        int set, gacha, otherSet, otherGacha;
        const char* end;
    };
    // The first round runs on 15 April, the second on the 28th after the wait at the loop's end.
    // The end date is 03:59 on the morning after the last day, so a period up to 30 April reads
    // 05/01.
    for (const Festival& festival : {Festival{BlossomSet, BlossomGacha, MoonSet, MoonGacha, "2025/04/21 03:59"},
                                     Festival{MoonSet, MoonGacha, BlossomSet, BlossomGacha, "2025/05/01 03:59"}}) {
        SCOPED_TRACE(festival.end);
        const Json sets = Post("gshop/recommend/list")["List"];
        EXPECT_EQ(RowOf(sets, "shop_contents_id", festival.set)["exist_end_date"], festival.end);
        EXPECT_FALSE(Lists(sets, "shop_contents_id", festival.otherSet));
        const Json gachas = Post("gacha/list")["List"];
        EXPECT_EQ(RowOf(gachas, "gacha_id", festival.gacha)["exist_end_date"], festival.end);
        EXPECT_FALSE(Lists(gachas, "gacha_id", festival.otherGacha));
        EXPECT_EQ(RowOf(sets, "shop_contents_id", TravelSet)["exist_end_date"], "") << "other goods have no period";

        // The other festival's goods are refused even when asked for by id, in the first round
        // before it opens and in the second after it has closed.
        EXPECT_NE(StatusOf("gshop/recommend/buy", {{"shop_contents_id", festival.otherSet}, {"count", 1}}),
                  Status::Success);
        EXPECT_NE(StatusOf("gacha/play", {{"gacha_id", festival.otherGacha}, {"button", 1}}), Status::Success);
        EXPECT_EQ(StatusOf("gshop/recommend/buy", {{"shop_contents_id", festival.set}, {"count", 1}}), Status::Success);
        EXPECT_EQ(StatusOf("gacha/play", {{"gacha_id", festival.gacha}, {"button", 1}}), Status::Success);
        Wait(ToTheMonthsEnd);
    }
}

} // namespace
} // namespace server
