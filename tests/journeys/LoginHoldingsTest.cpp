#include "data/defs/MenuDialogId.h"
#include "data/user/MyData.h"
#include "data/user/UserDecopartsData.h"
#include "data/user/UserItemData.h"
#include "server/core/Refusal.h"
#include "server/player/Decorations.h"
#include "server/player/Holdings.h"
#include "tests/support/BoardJourney.h"
#include "tools/rig/HoldingsCheck.h"

#include <fmt/format.h>

namespace {

using Kind = server::Fault::Kind;

/// A call of the login that goes wrong once, and whether the player hears of it.
struct BrokenLoad {
    const char* name;
    server::Fault fault;
    bool isTold;

    friend void PrintTo(const BrokenLoad& load, std::ostream* out) { *out << load.name; }
};

void GiveHoldings(server::Player& player) {
    auto& inventory = player.State<server::Inventory>();
    inventory.crystals[400001] = 7;
    inventory.crystals[400003] = 26;
    inventory.crystals[410002] = 1;
    inventory.boardItems[100011] = 5;
    inventory.boardItems[100012] = 2;
    auto& owned = player.State<server::Decorations>().owned;
    owned.push_back({.id = 9001, .masterId = 51000002});
    owned.push_back({.id = 9002, .masterId = 51000002});
}

class LoginHoldingsJourney : public BoardJourney, public testing::WithParamInterface<BrokenLoad> {};

// What the player holds is read from the server at each login. A call that fails, or answers in a way that cannot be
// read, must not leave the board showing less than the player has.
TEST_P(LoginHoldingsJourney, AreThoseOfTheServerAfterACallThatWentWrong) {
    const BrokenLoad& load = GetParam();
    LaunchPrepared();
    EditAccount(GiveHoldings);
    Server().AddFault(load.fault);
    Tap("start");
    if (load.isTold) {
        WaitForDialog(MenuDialogId::Decide);
        Look(std::string("LoginHoldings") + load.name);
        Tap("ok");
    }
    WaitUntil("the board", [] { return World::Current().SceneName() == "GameScene" && IsUncovered(); });
    WaitForTurn();
    EXPECT_GE(CallCount(load.fault.path), 2) << "the call is sent again";
    EditAccount([](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()); });
}

INSTANTIATE_TEST_SUITE_P(
    Calls, LoginHoldingsJourney,
    testing::Values(
        BrokenLoad{
            "CrystalsRefused", {.path = "crystal/list", .value = server::Status::InvalidRequest, .times = 1}, true},
        BrokenLoad{"CrystalsWithoutTheirList",
                   {.path = "crystal/list", .kind = Kind::Answer, .text = R"({"Status":0})", .times = 1},
                   false},
        BrokenLoad{
            "CrystalsListedAsARecord",
            {.path = "crystal/list", .kind = Kind::Answer, .text = R"({"Status":0,"CrystalList":{}})", .times = 1},
            false},
        BrokenLoad{"ItemsRefused", {.path = "item/list", .value = server::Status::InvalidRequest, .times = 1}, true},
        BrokenLoad{"DecorationsWithoutTheirList",
                   {.path = "user/deco/list", .kind = Kind::Answer, .text = R"({"Status":0})", .times = 1},
                   false}),
    [](const testing::TestParamInfo<BrokenLoad>& info) { return info.param.name; });

class DamagedRowsJourney : public BoardJourney {
protected:
    /// The rows of the answer of PATH as the server sent them.
    server::Json RowsSent(const std::string& path, const char* list) {
        return server::Json::parse(Server().Requests(path).back().answer)[list];
    }
};

// One damaged row costs no more than itself: a count below zero loads as 0, a decoration without its harvest clock
// loads with the clock started now, and every other row loads as it came, with no second call and no dialog.
TEST_F(DamagedRowsJourney, ALoginWithDamagedRowsReachesTheBoardWithEveryOtherRow) {
    LaunchPrepared();
    EditAccount(GiveHoldings);
    using enum server::Fault::Damage;
    Server().AddFault({.path = "crystal/list", .kind = Kind::DamagedAnswer, .value = CountBelowZero});
    Server().AddFault({.path = "item/list", .kind = Kind::DamagedAnswer, .value = CountBelowZero});
    Server().AddFault({.path = "user/deco/list", .kind = Kind::DamagedAnswer, .value = RowWithoutKey});
    Tap("start");
    WaitUntil("the board", [] { return World::Current().SceneName() == "GameScene" && IsUncovered(); });
    WaitForTurn();
    EXPECT_EQ(ReadyDialog(), MenuDialogId::None);
    for (const char* path : {"crystal/list", "item/list", "user/deco/list"}) {
        EXPECT_EQ(CallCount(path), 1) << path << " is taken as it came";
    }

    const server::Json crystals = RowsSent("crystal/list", "CrystalList");
    const server::Json items = RowsSent("item/list", "ItemList");
    const server::Json decorations = RowsSent("user/deco/list", "DecoList");
    ASSERT_EQ(crystals.front()["crystal_num"], -1);
    ASSERT_EQ(items.front()["item_num"], -1);
    ASSERT_FALSE(decorations.front().contains("last_harvest_date"));
    const int crystal = crystals.front()["crystal_id"];
    const int item = items.front()["item_id"];
    std::vector<std::string> expected;
    EditAccount([&](server::Player& player) {
        const auto& inventory = player.State<server::Inventory>();
        expected = {fmt::format("item {} 0 here, {} on the server", item, inventory.boardItems.at(item)),
                    fmt::format("crystal {} 0 here, {} on the server", crystal, inventory.crystals.at(crystal))};
        EXPECT_THAT(DifferencesFromServer(player), testing::UnorderedElementsAreArray(expected));
    });
    const auto unclocked = MyItems().GetDecopartsData(decorations.front()["id"].get<int>());
    ASSERT_TRUE(unclocked);
    EXPECT_EQ(unclocked->NowResource(), 0) << "its harvest clock starts now";
    Look("DamagedRowsBoard");
    Tap("items");
    WaitForDialog(MenuDialogId::ItemUse);
    EXPECT_TRUE(ReachOf("item100012").point) << "the other item is there to use";
    Look("DamagedRowsItems");
}

} // namespace
