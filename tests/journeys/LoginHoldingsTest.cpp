#include "data/defs/MenuDialogId.h"
#include "server/core/Refusal.h"
#include "server/player/Decorations.h"
#include "server/player/Holdings.h"
#include "tests/support/BoardJourney.h"
#include "tools/rig/HoldingsCheck.h"

namespace {

using Kind = server::Fault::Kind;

/// A call of the login that goes wrong once, and whether the player hears of it.
struct BrokenLoad {
    const char* name;
    server::Fault fault;
    bool isTold;

    friend void PrintTo(const BrokenLoad& load, std::ostream* out) { *out << load.name; }
};

class LoginHoldingsJourney : public BoardJourney, public testing::WithParamInterface<BrokenLoad> {};

// What the player holds is read from the server at each login. A call that fails, or answers in a way that cannot be
// read, must not leave the board showing less than the player has.
TEST_P(LoginHoldingsJourney, AreThoseOfTheServerAfterACallThatWentWrong) {
    const BrokenLoad& load = GetParam();
    LaunchPrepared();
    EditAccount([](server::Player& player) {
        auto& inventory = player.State<server::Inventory>();
        inventory.crystals[400001] = 7;
        inventory.crystals[400003] = 26;
        inventory.crystals[410002] = 1;
        inventory.boardItems[100011] = 5;
        player.State<server::Decorations>().owned.push_back({.id = 9001, .masterId = 51000002});
    });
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
        BrokenLoad{"ItemsWithARowWithoutItsCount",
                   {.path = "item/list",
                    .kind = Kind::Answer,
                    .text = R"({"Status":0,"ItemList":[{"item_id":100011}]})",
                    .times = 1},
                   false},
        BrokenLoad{"CrystalsWithACountBelowZero",
                   {.path = "crystal/list",
                    .kind = Kind::Answer,
                    .text = R"({"Status":0,"CrystalList":[{"crystal_id":400001,"crystal_num":-1}]})",
                    .times = 1},
                   false},
        BrokenLoad{"DecorationsWithoutTheirList",
                   {.path = "user/deco/list", .kind = Kind::Answer, .text = R"({"Status":0})", .times = 1},
                   false}),
    [](const testing::TestParamInfo<BrokenLoad>& info) { return info.param.name; });

} // namespace
