/*
 * Exercises decorations on the map: building on land and paying for it, refusing bad placements,
 * and harvesting or ripening what they yield. Most tests prepare the player's state directly
 * through Edit, move the stopped clock with Wait, send a call as the client would, and then read
 * the state back. Building tests look up free land in the master tables, while yield tests write a
 * fixed position and skip the build call. Amounts and times can be compared exactly because the
 * clock moves only when a test moves it.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int GardenHouse = 51000002; // 2 x 2
constexpr int Tulips = 55000003;      // 10 coins every 600 s, at most 100
constexpr int Blossom = 70000001;     // 60 coins every 1800 s; in the festival 10 petals every 600 s, at most 100
constexpr int Petals = 800001;
constexpr int BlossomRipener = 100057;
// The status when a build names an id that the player does not have; BrokenPlacement answers calls
// that need a placed decoration and get a stored one.
constexpr int BrokenBuild = 2005;
constexpr int BrokenPlacement = 2011;

struct Spot {
    int x = 0;
    int y = 0;
};

/// Land of the first region, nothing on it, and its price in apples.
class PlacementTest : public ServerTest {
protected:
    // Tests work out a price as 100 minus the apples left, so they depend on this exact amount.
    PlacementTest() {
        LogIn();
        Edit([](Player& player) { player.State<Wallet>().apples = 100; });
    }

    // The copy is stored, not placed, and its clock begins at Start whatever the time is now.
    int Add(int masterId) {
        int id = 0;
        Edit([&](Player& player) { id = player.State<Decorations>().Add(masterId, Start).id; });
        return id;
    }

    /// A copy on the first region's land, with an empty wallet for its coins.
    int Place(int masterId) {
        const int id = Add(masterId);
        // The fields are written directly, so no land is paid for and no site is checked. With the
        // coins at 0, the balance in a harvest's answer is the harvest itself.
        Edit([&](Player& player) {
            Decoration& placed = player.State<Decorations>().Get(id);
            placed.world = 1;
            placed.region = 1;
            placed.x = 107;
            placed.y = 127;
            player.State<Wallet>().coins = 0;
        });
        return id;
    }

    int PlaceTulips() { return Place(Tulips); }

    // Reads what is ripe at the current time without harvesting it.
    Yield Ripe(int id) {
        Yield ripe;
        Edit([&](Player& player) { ripe = RipeYield(player.game, player.State<Decorations>().Get(id)); });
        return ripe;
    }

    // A snapshot: calls made afterwards do not change it, so a test has to ask again.
    Decoration Stored(int id) {
        Decoration copy;
        Edit([&](Player& player) { copy = player.State<Decorations>().Get(id); });
        return copy;
    }

    int Apples() {
        int apples = 0;
        Edit([&](Player& player) { apples = player.State<Wallet>().apples; });
        return apples;
    }

    /// The anchor of a 2 x 2 square of plain land in the first region.
    Spot FreeSquare() {
        // Being ordered, the set makes the search start from the lowest cell and find the same
        // square on each run.
        std::set<int> land;
        Edit([&land](Player& player) {
            for (const Json& row : player.game.tables.Rows("map_sample_fields")) {
                // A row without eventParamId counts as plain, one without a type does not.
                const bool isPlain = row.value("type", 0) == 1 && row.value("eventParamId", 0) == 0;
                if (isPlain && row.value("Region", 0) == 1) land.insert(MapId(row["pos"]["x"], row["pos"]["y"]));
            }
        });
        for (const int cell : land) {
            // Undoes MapId, which packs a cell as x * 1000 + y: 104131 is x 104, y 131.
            const int x = cell / 1000;
            const int y = cell % 1000;
            // The anchor is the corner with the highest x and the lowest y: (104, 131) covers
            // 104131, 103131, 104132 and 103132.
            const int square[] = {MapId(x, y), MapId(x - 1, y), MapId(x, y + 1), MapId(x - 1, y + 1)};
            if (std::ranges::all_of(square, [&land](int one) { return land.contains(one); })) return {x, y};
        }
        return {};
    }

    // Lists the same four cells as the search in FreeSquare, anchor first.
    static Json Site(Spot anchor) {
        return {MapId(anchor.x, anchor.y), MapId(anchor.x - 1, anchor.y), MapId(anchor.x, anchor.y + 1),
                MapId(anchor.x - 1, anchor.y + 1)};
    }

    // The body shared by the build and movement calls; map_id and site must describe the same
    // square.
    Json Placement(int id, Spot anchor) {
        return {{"world_id", 1},
                {"id", id},
                {"reversal", 0},
                {"map_id", MapId(anchor.x, anchor.y)},
                {"site", Site(anchor)}};
    }
};

TEST_F(PlacementTest, ABuildPaysForTheLandOnceAndTakesIt) {
    const Spot anchor = FreeSquare();
    const int first = Add(GardenHouse);
    ASSERT_EQ(StatusOf("deco/build", Placement(first, anchor)), Status::Success);
    // The price comes from the tables, so the test only asks that there is one and keeps it for
    // comparison.
    const int paid = 100 - Apples();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Stored(first).x, anchor.x);
    EXPECT_EQ(Stored(first).region, 1);

    // Moved away and back, the land is owned already and costs nothing more.
    ASSERT_EQ(StatusOf("deco/removal", {{"id", first}}), Status::Success);
    // A second copy, not the first again, shows that the land stays owned whichever decoration
    // stands on it.
    const int second = Add(GardenHouse);
    ASSERT_EQ(StatusOf("deco/build", Placement(second, anchor)), Status::Success);
    EXPECT_EQ(100 - Apples(), paid);
}

TEST_F(PlacementTest, ACoveredCellOrAWrongSiteIsRefused) {
    const Spot anchor = FreeSquare();
    const int first = Add(GardenHouse);
    const int second = Add(GardenHouse);
    ASSERT_EQ(StatusOf("deco/build", Placement(first, anchor)), Status::Success);
    const int apples = Apples();
    EXPECT_EQ(StatusOf("deco/build", Placement(second, anchor)), Status::NotAllowed);
    // The anchor moves by two cells while the site stays on the old square: map_id 106131 would
    // come with the site of 104131. The mismatch is reported as an invalid request although the
    // listed cells are also covered.
    Json wrongSite = Placement(second, {anchor.x + 2, anchor.y});
    wrongSite["site"] = Site(anchor);
    EXPECT_EQ(StatusOf("deco/build", wrongSite), Status::InvalidRequest);
    EXPECT_EQ(Apples(), apples);
    EXPECT_FALSE(Stored(second).IsPlaced());
}

TEST_F(PlacementTest, CallsAboutTheWrongDecorationAreFatal) {
    const Spot anchor = FreeSquare();
    const int stored = Add(GardenHouse);
    EXPECT_EQ(StatusOf("deco/build", Placement(999, anchor)), BrokenBuild);
    // From here on the id is one that the player owns, and what is wrong is that it is not on the
    // map.
    EXPECT_EQ(StatusOf("deco/movement", Placement(stored, anchor)), BrokenPlacement) << "not placed";
    EXPECT_EQ(StatusOf("deco/reverse", {{"id", stored}, {"reversal", 1}}), BrokenPlacement);
    EXPECT_EQ(StatusOf("deco/removal", {{"id", stored}}), BrokenPlacement);
}

TEST_F(PlacementTest, AHarvestPaysWhatRipenedAndRestartsTheClock) {
    const int id = PlaceTulips();
    // 2399 s hold three whole lots of 600 s, so 3 * 10 = 30 coins. The 599 s left over are lost,
    // since the clock restarts at the harvest and not at the end of the third lot.
    Wait(3 * 600 + 599);
    const Json answer = Post("deco/harvest", {{"id_list", {id}}, {"is_auto", 0}});
    ASSERT_EQ(answer["Status"], Status::Success);
    EXPECT_EQ(answer["User_info"]["purrel_coins_num"], 30);
    EXPECT_EQ(Stored(id).harvestedAt, Start + 3 * 600 + 599);

    // A hundred lots would be 1000 coins; the maximum allows 100, which brings the 30 to 130.
    Wait(100 * 600);
    EXPECT_EQ(Post("deco/harvest", {{"id_list", {id}}, {"is_auto", 0}})["User_info"]["purrel_coins_num"], 130)
        << "no more than the maximum of 100";
    EXPECT_EQ(StatusOf("deco/harvest", {{"id_list", {id}}, {"is_auto", 1}}), Status::NotEnough)
        << "the reap-all item is needed";
}

TEST_F(PlacementTest, TheRivalsSnackEatsWhatRipenedOnTheMap) {
    // With a single row that suits ranks 1 to 99, the roulette can land on nothing else.
    ReplaceTable("master_roulette_rosamel",
                 R"([{"Id": 1, "BoardItemId": 100111, "ActiveRankMin": 1, "ActiveRankMax": 99}])");
    const int placed = PlaceTulips();
    const int stored = Add(Tulips);
    Wait(3 * 600);
    ASSERT_EQ(Post("board/rosamelevent/play", {{"is_self", 1}})["Status"], Status::Success);
    EXPECT_EQ(Stored(placed).harvestedAt, Start + 3 * 600);
    EXPECT_EQ(Stored(stored).harvestedAt, Start) << "what is stored grows nothing";
    // Place emptied the wallet, so 0 means that the three ripened lots were eaten and not paid
    // out.
    EXPECT_EQ(Post("deco/harvest", {{"id_list", {placed}}, {"is_auto", 0}})["User_info"]["purrel_coins_num"], 0);
}

// The lucky harvest card ripens two lots, the ripening item fills: the client counts both by the festival's values.
TEST_F(PlacementTest, RipeningGoesByTheHarvestEventWhileItRuns) {
    const int blossom = Place(Blossom);
    Edit([&](Player& player) { Ripen(player.game, player.State<Decorations>().Get(blossom), 2); });
    EXPECT_EQ(Ripe(blossom).item, Petals);
    // Outside the festival two lots would be 2 * 60 = 120 coins; here they are 20 petals.
    EXPECT_EQ(Ripe(blossom).amount, 2 * 10) << "two lots of 600 s, not of the 1800 s outside the festival";

    Edit([](Player& player) { Grant(player, Reward::OfItem(BlossomRipener, 1)); });
    ASSERT_EQ(Post("deco/ripen", {{"item_id", BlossomRipener}})["Status"], Status::Success);
    // The item fills to the maximum of 100 and does not add a further 100 to the 20 already ripe.
    EXPECT_EQ(Ripe(blossom).amount, 100);
}

} // namespace
} // namespace server
