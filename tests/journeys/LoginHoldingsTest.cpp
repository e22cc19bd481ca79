#include "board/items/BoardItemManager.h"
#include "data/defs/MenuDialogId.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterBoarditemsDefine.h"
#include "data/master/records/MasterMissionData.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDecopartsData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserMissionData.h"
#include "data/user/UserProfileData.h"
#include "server/core/Refusal.h"
#include "server/player/Board.h"
#include "server/player/Decorations.h"
#include "server/player/Effects.h"
#include "server/player/EventPoints.h"
#include "server/player/Holdings.h"
#include "server/player/Missions.h"
#include "tests/support/BoardJourney.h"
#include "tests/support/ChangedAnswer.h"
#include "tools/rig/HoldingsCheck.h"

#include <fmt/format.h>

namespace {

using Kind = server::Fault::Kind;

constexpr int HeldOutfitPart = 6000101; ///< The conductor's cap.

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
        BrokenLoad{"ItemsRefused", {.path = "item/list", .value = server::Status::InvalidRequest, .times = 1}, true}),
    [](const testing::TestParamInfo<BrokenLoad>& info) { return info.param.name; });

/// What the server holds of the running festival and of the effects in force, beside the owned things.
void GiveFestivalPointsAndAnEffect(server::Player& player) {
    GiveHoldings(player);
    server::AddEventPoints(player, 30);
    server::StartEffect(player, server::EffectUser::Rival, MasterBoarditemsDefine::BOARDITEM_ROSAMEL_ADD_RED);
}

class NextLoginJourney : public LoginHoldingsJourney {
protected:
    /// Plays a turn on a device that has read the festival's points, and starts the game again with FAULT, as far as
    /// the tap on start. The sendings of the fault's call before it.
    std::ptrdiff_t StartAgainAfterATurnWith(const server::Fault& fault) {
        StartTurns(GiveFestivalPointsAndAnEffect);
        const int festival = MyProfile().GetNowLimitedEventId();
        EXPECT_NE(festival, 0) << "a festival runs for the prepared account";
        const UserEventPointData* points = MyItems().GetEventPointData(festival);
        EXPECT_TRUE(points && points->Num == 30) << "and the device read its points";
        Roll();
        WalkTo(*LitPanels().front());
        WaitForTurn();
        const auto sentBefore = std::ssize(ActionKeysSent(fault.path));
        Launch();
        WaitForScene("TitleScene");
        Server().AddFault(fault);
        Tap("start");
        return sentBefore;
    }

    /// The action keys of the fault's call since the new start.
    std::vector<std::string> KeysSentSince(const std::string& path, std::ptrdiff_t sentBefore) {
        const std::vector<std::string> sent = ActionKeysSent(path);
        return {sent.begin() + sentBefore, sent.end()};
    }

    void WaitForTheBoard() {
        WaitUntil("the board", [] { return World::Current().SceneName() == "GameScene" && IsUncovered(); });
        WaitForTurn();
    }
};

// A device that has played a turn keeps from its last session which festival runs, but neither the festival's points
// nor the effects in force: only the login's reads bring those. A read that went wrong once is sent again after the
// notice, so that the board does not show 0 points or no effect as though the server had said so.
TEST_P(NextLoginJourney, ShowsWhatTheServerHoldsAfterAReadThatWentWrong) {
    const BrokenLoad& load = GetParam();
    const std::ptrdiff_t sentBefore = StartAgainAfterATurnWith(load.fault);
    WaitForDialog(MenuDialogId::Decide);
    Look(std::string("NextLogin") + load.name);
    Tap("ok");
    WaitForTheBoard();
    Look(std::string("NextLoginBoard") + load.name);
    const std::vector<std::string> keys = KeysSentSince(load.fault.path, sentBefore);
    ASSERT_EQ(std::ssize(keys), 2) << "the call is sent again, once";
    EXPECT_EQ(keys.back(), keys.front()) << "as the same request";
    EditAccount([](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()); });
}

// Neither read is what the board stands on: while the server refuses it, the player is told a few times, and then
// plays on without it.
TEST_P(NextLoginJourney, GoesOnToTheBoardAfterAFewNoticesWhileTheReadIsRefused) {
    server::Fault fault = GetParam().fault;
    fault.times = server::Fault::Always;
    const std::ptrdiff_t sentBefore = StartAgainAfterATurnWith(fault);
    constexpr int Notices = 3;
    for (int notice = 0; notice < Notices; ++notice) {
        WaitForDialog(MenuDialogId::Decide);
        Tap("ok");
    }
    WaitForTheBoard();
    EXPECT_EQ(ReadyDialog(), MenuDialogId::None);
    const std::vector<std::string> keys = KeysSentSince(fault.path, sentBefore);
    EXPECT_EQ(std::ssize(keys), Notices);
    EXPECT_EQ(std::ranges::count(keys, keys.front()), std::ssize(keys)) << "each sending is the same request";
}

INSTANTIATE_TEST_SUITE_P(
    Calls, NextLoginJourney,
    testing::Values(BrokenLoad{"FestivalRefused",
                               {.path = "event/detail", .value = server::Status::InvalidRequest, .times = 1},
                               true},
                    BrokenLoad{"EffectsRefused",
                               {.path = "boarditem/effect", .value = server::Status::InvalidRequest, .times = 1},
                               true}),
    [](const testing::TestParamInfo<BrokenLoad>& info) { return info.param.name; });

class DamagedRowsJourney : public BoardJourney {
protected:
    /// The rows of the answer of PATH as the server sent them.
    server::Json RowsSent(const std::string& path, const char* list) {
        return server::Json::parse(Server().Requests(path).back().answer)[list];
    }

    /// The last answer of PATH, with the value at PLACE, of the row of LIST whose ID_KEY is ID, replaced by VALUE.
    std::string LastAnswerWith(const std::string& path, const char* list, const char* idKey, int id, const char* place,
                               server::Json value) {
        server::Json answer = server::Json::parse(Server().Requests(path).back().answer);
        for (server::Json& row : answer[list]) {
            if (row[idKey] == id) row[place] = value;
        }
        return answer.dump();
    }

    /// The ids of the pooled missions of the running festival that the server holds.
    std::vector<int> PooledFestivalMissionsHeld() {
        std::vector<int> ids;
        EditAccount([&](server::Player& player) {
            for (const auto& [id, mission] : player.State<server::Missions>().held) {
                const auto* master = Master().GetMasterMissionData(id);
                if (master && master->Category == MissionDefs::Category::Event &&
                    master->SubCategory == MissionDefs::SubCategory::Common)
                    ids.push_back(id);
            }
        });
        return ids;
    }

    /// The ids of the festival missions that the server holds, pooled or not.
    std::vector<int> FestivalMissionsHeld() {
        std::vector<int> ids;
        EditAccount([&](server::Player& player) {
            for (const auto& [id, mission] : player.State<server::Missions>().held) {
                const auto* master = Master().GetMasterMissionData(id);
                if (master && master->Category == MissionDefs::Category::Event) ids.push_back(id);
            }
        });
        return ids;
    }

    /// From a friend's map, the way home, which loads the board again and answers each of its calls of PATH with the
    /// last answer of PATH as DAMAGE changes it.
    void GoHomeWithTheLastAnswerOf(const std::string& path, const std::function<void(server::Json&)>& damage) {
        server::Json answer = server::Json::parse(Server().Requests(path).back().answer);
        damage(answer);
        Server().AddFault({.path = path, .kind = Kind::Answer, .text = answer.dump()});
        Tap("goHome");
        WaitForScene("GameScene");
        WaitForTurn();
    }

    /// Whether a "mission/delete" named ID.
    bool WasDeleted(int id) {
        for (const auto& request : Server().Requests("mission/delete")) {
            const auto ids = server::Json::parse(request.body).value("mission_ids", std::vector<int>{});
            if (std::ranges::find(ids, id) != ids.end()) return true;
        }
        return false;
    }
};

// A field that cannot be read keeps what the device holds: a pooled festival mission whose registration time comes as
// null in the list of the next login stays with its progress on both sides, and the board load deletes nothing.
TEST_F(DamagedRowsJourney, AMissionWithAFieldThatCannotBeReadKeepsWhatTheDeviceHolds) {
    StartTurns();
    const std::vector<int> pooled = PooledFestivalMissionsHeld();
    ASSERT_FALSE(pooled.empty()) << "the festival's pool was drawn";
    const int damaged = pooled.front();
    const std::string registered = MyMissions().MissionGet(damaged)->RegestTime;
    ASSERT_FALSE(registered.empty());
    std::string answer;
    EditAccount([&](server::Player& player) {
        auto& held = player.State<server::Missions>().held;
        held.at(damaged).current_value = 3;
        server::Json list = server::Json::array();
        for (const auto& [id, mission] : held) {
            server::Json row = mission;
            if (id == damaged) row["reg_time"] = nullptr;
            list.push_back(row);
        }
        answer = server::Json{{"Status", 0}, {"MissionList", list}}.dump();
    });
    Server().AddFault({.path = "mission/list", .kind = Kind::Answer, .text = answer, .times = 1});
    CrossTheDayBorderInAPause();
    EnterBoard();
    WaitForTurn();
    EXPECT_EQ(CallCount("mission/list"), 2) << "the damaged answer was taken";
    EXPECT_FALSE(WasDeleted(damaged)) << "the mission with a damaged row was deleted at the server";
    EditAccount([&](server::Player& player) {
        const auto& held = player.State<server::Missions>().held;
        ASSERT_TRUE(held.contains(damaged)) << "the server forgot the mission";
        EXPECT_EQ(held.at(damaged).current_value, 3);
    });
    const auto kept = MyMissions().MissionGet(damaged);
    ASSERT_TRUE(kept) << "the client forgot the mission";
    EXPECT_EQ(kept->CurrentValue, 3);
    EXPECT_EQ(kept->RegestTime, registered) << "the time that could not be read is the one held";
}

// An event whose id cannot be read is no word on the event: the running festival stays open, and the board load
// deletes none of its missions at the server.
TEST_F(DamagedRowsJourney, AFestivalWhoseIdCannotBeReadStaysOpenWithItsMissions) {
    StartTurns();
    VisitTheTopOfTheRanking();
    const std::vector<int> festival = FestivalMissionsHeld();
    ASSERT_FALSE(festival.empty()) << "the festival's missions were opened";
    const int running = MyProfile().GetNowLimitedEventId();
    GoHomeWithTheLastAnswerOf("event/detail",
                              [](server::Json& answer) { answer["EventDetail"]["event_id"] = nullptr; });
    EXPECT_TRUE(MyProfile().GetIsNowLimitedEventOpen()) << "the festival was closed";
    EXPECT_EQ(MyProfile().GetNowLimitedEventId(), running);
    EXPECT_EQ(FestivalMissionsHeld(), festival) << "festival missions were deleted at the server";
}

// A device that has read no event yet, as a new one that takes over an account, deletes no festival mission on an
// answer that does not say which event runs: the deletion waits for one that does.
TEST_F(DamagedRowsJourney, ADeviceThatHasReadNoEventDeletesNoFestivalMissionOnAnAnswerThatDoesNotSay) {
    StartTurns();
    VisitTheTopOfTheRanking();
    const std::vector<int> festival = FestivalMissionsHeld();
    ASSERT_FALSE(festival.empty()) << "the festival's missions were opened";
    MyProfile().SetIsNowLimitedEventOpen(false);
    MyProfile().SetNowLimitedEventId(0);
    MyProfile().SetLimitedEventRead(false);
    GoHomeWithTheLastAnswerOf("event/detail", [](server::Json& answer) { answer.erase("EventDetail"); });
    EXPECT_EQ(FestivalMissionsHeld(), festival) << "festival missions were deleted at the server";
    EXPECT_TRUE(MyMissions().MissionGet(festival.front())) << "the device forgot a festival mission";
}

// The festival's points come with its read alone. Where a login's answer names the festival but cannot say its
// points, and the device holds none, the read is asked again as the same request, a few times: it then shows the
// server's points, or, under an answer that never says them, goes on to the board all the same.
TEST_F(DamagedRowsJourney, AFestivalWhosePointsCannotBeReadAtALoginIsAskedAgain) {
    const struct {
        const char* damage;
        int times;
        int asks;
    } cases[] = {{"once", 1, 2}, {"on every answer", server::Fault::Always, 3}};
    for (const auto& [damage, times, asks] : cases) {
        SCOPED_TRACE(damage);
        LaunchPrepared();
        EditAccount([](server::Player& player) { server::AddEventPoints(player, 30); });
        const auto before = std::ssize(ActionKeysSent("event/detail"));
        Server().AddFault({.path = "event/detail",
                           .kind = Kind::DamagedAnswer,
                           .value = server::Fault::RowWithoutKey,
                           .field = "Point",
                           .times = times});
        Tap("start");
        WaitUntil("the board", [] { return World::Current().SceneName() == "GameScene" && IsUncovered(); });
        WaitForTurn();
        Server().ClearFaults();
        EXPECT_EQ(ReadyDialog(), MenuDialogId::None);
        const std::vector<std::string> sent = ActionKeysSent("event/detail");
        const std::vector<std::string> keys(sent.begin() + before, sent.end());
        EXPECT_EQ(std::ssize(keys), asks);
        EXPECT_EQ(std::ranges::count(keys, keys.front()), asks) << "each ask is the same request";
        if (times == 1) {
            EditAccount([](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()); });
        }
    }
}

// A key missing from a mission's row is a field that cannot be read: the mission keeps the progress and the reward
// that the device holds, and no count sends less than the server holds.
TEST_F(DamagedRowsJourney, AMissionRowWithoutAKeyKeepsWhatTheDeviceHolds) {
    StartTurns();
    const std::vector<int> pooled = PooledFestivalMissionsHeld();
    ASSERT_FALSE(pooled.empty()) << "the festival's pool was drawn";
    const int counted = pooled.front();
    constexpr int rewarded = 7400001; // The first of the festival's chain.
    EditAccount([&](server::Player& player) {
        auto& held = player.State<server::Missions>().held;
        held.at(counted).current_value = 3;
        held.at(rewarded).achieved = 1;
        held.at(rewarded).rewarded = 1;
    });
    VisitTheTopOfTheRanking();
    Tap("goHome");
    WaitForScene("GameScene");
    WaitForTurn();
    ASSERT_EQ(MyMissions().MissionGet(counted)->CurrentValue, 3) << "the device read the server's progress";
    ASSERT_TRUE(MyMissions().MissionGet(rewarded)->IsRewardReceived);

    VisitTheTopOfTheRanking();
    GoHomeWithTheLastAnswerOf("mission/list", [&](server::Json& answer) {
        for (server::Json& row : answer["MissionList"]) {
            if (row["mission_id"] == counted) row.erase("current_value");
            if (row["mission_id"] == rewarded) row.erase("rewarded");
        }
    });
    EXPECT_EQ(MyMissions().MissionGet(counted)->CurrentValue, 3) << "the progress that could not be read was lowered";
    EXPECT_TRUE(MyMissions().MissionGet(rewarded)->IsRewardReceived) << "a rewarded mission can be claimed again";
    EXPECT_FALSE(MyMissions().MissionGet(rewarded)->IsVisible);
    Roll();
    WalkTo(*LitPanels().front());
    WaitForTurn();
    for (const auto& request : Server().Requests("mission/update")) {
        for (const auto& sent : server::Json::parse(request.body).value("mission_info", server::Json::array())) {
            if (sent["mission_id"] == counted) EXPECT_GE(sent["current_value"], 3) << "a count sent lower progress";
        }
    }
    EditAccount(
        [&](server::Player& player) { EXPECT_GE(player.State<server::Missions>().held.at(counted).current_value, 3); });
}

// After a list that left a row out, a listed item's count is the server's: it replaces the one held, where adding it
// to the one held would show twice what the player has.
TEST_F(DamagedRowsJourney, AnItemListedBesideARowWithoutItsIdHasTheServersCount) {
    StartTurns(GiveHoldings);
    ASSERT_EQ(MyItems().GetBoardItemNum(100011), 5);
    VisitTheTopOfTheRanking();
    GoHomeWithTheLastAnswerOf("item/list",
                              [](server::Json& answer) { answer["ItemList"].push_back({{"item_num", 1}}); });
    EXPECT_EQ(MyItems().GetBoardItemNum(100011), 5);
    EXPECT_EQ(MyItems().GetBoardItemNum(100012), 2);
    EditAccount([](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()); });
}

// An id below zero names nothing: the row is left out, as one without its id is. Read as it came, its count would
// show an item 0 that the server does not hold, and the item that the row was would be dropped from the device.
TEST_F(DamagedRowsJourney, AnItemWhoseIdIsBelowZeroNamesNothing) {
    StartTurns(GiveHoldings);
    VisitTheTopOfTheRanking();
    Server().AddFault({.path = "item/list",
                       .kind = Kind::DamagedAnswer,
                       .value = server::Fault::CountBelowZero,
                       .field = "item_id",
                       .times = 1});
    Tap("goHome");
    WaitForScene("GameScene");
    WaitForTurn();
    ASSERT_EQ(RowsSent("item/list", "ItemList").front()["item_id"], -1);
    EXPECT_EQ(MyItems().GetBoardItemNum(0), 0);
    EditAccount([](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()); });
}

// An outfit part listed as -1 names no part: the list counts as shortened, so the part that the number stood for stays
// in the wardrobe, and no part -1 is held.
TEST_F(DamagedRowsJourney, AnOutfitListedBelowZeroTakesNoPartAway) {
    StartTurns([](server::Player& player) {
        GiveHoldings(player);
        player.State<server::Inventory>().outfitParts[HeldOutfitPart] = 1;
    });
    VisitTheTopOfTheRanking();
    ASSERT_TRUE(MyItems().GetAvatarPartsData(HeldOutfitPart));
    GoHomeWithTheLastAnswerOf("corde/having/list", [](server::Json& answer) {
        for (server::Json& part : answer["HavingCorde"]) {
            if (part == HeldOutfitPart) part = -1;
        }
    });
    EXPECT_TRUE(MyItems().GetAvatarPartsData(HeldOutfitPart)) << "the part listed as -1 left the wardrobe";
    EXPECT_FALSE(MyItems().GetAvatarPartsData(-1, false)) << "a part -1 is held";
    EditAccount([](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()); });
}

// A decoration whose row comes without its id is left out, but the device keeps what it held of it: its id is not
// given to the next decoration that the client numbers itself, which would move the server's.
TEST_F(DamagedRowsJourney, ADecorationLeftOutKeepsItsIdOnTheDevice) {
    LaunchPrepared();
    EditAccount(GiveHoldings);
    EnterBoard();
    WaitForTurn();
    ASSERT_TRUE(MyItems().GetDecopartsData(9002));
    const std::string answer = LastAnswerWith("user/deco/list", "DecoList", "id", 9002, "id", nullptr);
    Server().AddFault({.path = "user/deco/list", .kind = Kind::Answer, .text = answer, .times = 1});
    StartTurns();
    EXPECT_EQ(CallCount("user/deco/list"), 2) << "the damaged answer was taken";
    EXPECT_TRUE(MyItems().GetDecopartsData(9001));
    EXPECT_TRUE(MyItems().GetDecopartsData(9002)) << "the decoration left out is still held";
    EXPECT_GT(MyItems().FindEmptyDecopartsUserData(), 9002) << "the next decoration would take the server's id";
}

// A road block of -1 names no cell: the block that the server still has stays on the device, and no cell of -1 is
// closed.
TEST_F(DamagedRowsJourney, ARoadBlockBelowZeroKeepsTheBlockHeld) {
    int block = 0;
    StartTurns([&](server::Player& player) {
        block = player.State<server::Board>().position;
        player.State<server::Effects>().roadBlock = block;
    });
    ASSERT_EQ(MyBoard().RoadClosed, std::vector{App::FromMapId(block)});
    VisitTheTopOfTheRanking();
    GoHomeWithTheLastAnswerOf("boarditem/effect", [](server::Json& answer) { answer["BlockWay"] = -1; });
    EXPECT_EQ(MyBoard().RoadClosed, std::vector{App::FromMapId(block)}) << "the road block was cleared";
    EditAccount([&](server::Player& player) { EXPECT_EQ(player.State<server::Effects>().roadBlock, block); });
}

// A row of the effects in force whose user or turns cannot be read (null, gone, or below zero where it cannot be)
// keeps what the device holds of its effect: the rival's red panels are not taken for the game's, which would end the
// lucky card's bargain beside them, and neither effect ends.
TEST_F(DamagedRowsJourney, AnEffectWhoseRowCannotBeReadWholeKeepsWhatTheDeviceHolds) {
    constexpr int Bargain = MasterBoarditemsDefine::BOARDITEM_LUCKY_BARGAIN;
    constexpr int RedPanels = MasterBoarditemsDefine::BOARDITEM_ROSAMEL_ADD_RED;
    const struct {
        const char* field;
        server::Json value; ///< A discarded value removes the key.
    } damages[] = {
        {"use_type", nullptr},
        {"use_type", server::Json::value_t::discarded},
        {"use_type", -1},
        {"remained_turn", nullptr},
    };
    StartTurns([](server::Player& player) {
        server::StartEffect(player, server::EffectUser::System, Bargain);
        server::StartEffect(player, server::EffectUser::Rival, RedPanels);
    });
    for (const auto& [field, value] : damages) {
        VisitTheTopOfTheRanking();
        GoHomeWithTheLastAnswerOf("boarditem/effect", [&](server::Json& answer) {
            for (server::Json& row : answer["Effect_info"]) {
                if (row["item_id"] == RedPanels) PutField(row, field, value);
            }
        });
        const BoardItemManager& effects = *BoardItemManager::Instance();
        EXPECT_TRUE(effects.IsBargainItem()) << "the bargain ended, " << field << " " << value;
        EXPECT_TRUE(effects.IsAddRedPanelItem()) << "the red panels ended, " << field << " " << value;
        EXPECT_EQ(effects.GetEffectItemUser(RedPanels), BoardItemManager::ItemUserType::rosamel)
            << field << " " << value;
        EditAccount([](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()); });
    }
}

/// A start-up list of which the device holds a copy, and how its answer leaves it unreadable.
struct UnreadableList {
    const char* name;
    const char* path;
    const char* list;
    server::Json value; ///< What the answer carries in place of the list; a discarded value removes the key.

    friend void PrintTo(const UnreadableList& list, std::ostream* out) { *out << list.name; }
};

class UnreadableListJourney : public DamagedRowsJourney, public testing::WithParamInterface<UnreadableList> {};

// A list that cannot be read at all says nothing of what it lists: while every answer of the call comes so, the board
// loads all the same, with no dialog, and the device and the server keep what they hold.
TEST_P(UnreadableListJourney, LoadsTheBoardAndKeepsWhatIsHeld) {
    const UnreadableList& damage = GetParam();
    StartTurns(GiveHoldings);
    VisitTheTopOfTheRanking();
    GoHomeWithTheLastAnswerOf(damage.path, [&](server::Json& answer) { PutField(answer, damage.list, damage.value); });
    EXPECT_EQ(ReadyDialog(), MenuDialogId::None);
    EXPECT_EQ(MyItems().GetBoardItemNum(100011), 5);
    EXPECT_TRUE(MyItems().GetDecopartsData(9002));
    EditAccount([](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()); });
    EXPECT_THAT(Server().Requests("mission/delete"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Lists, UnreadableListJourney,
    testing::Values(
        UnreadableList{"ItemsLeftOut", "item/list", "ItemList", server::Json::value_t::discarded},
        UnreadableList{"ItemsNull", "item/list", "ItemList", nullptr},
        UnreadableList{"CrystalsAsARecord", "crystal/list", "CrystalList", server::Json::object()},
        UnreadableList{"CrystalsWithoutAnyId", "crystal/list", "CrystalList",
                       server::Json::array({{{"crystal_id", "?"}, {"crystal_num", 7}}})},
        UnreadableList{"DecorationsLeftOut", "user/deco/list", "DecoList", server::Json::value_t::discarded},
        UnreadableList{"FieldsNull", "user/field/list", "FieldList", nullptr},
        UnreadableList{"OutfitsAsAText", "corde/having/list", "HavingCorde", "?"},
        UnreadableList{"MissionsLeftOut", "mission/list", "MissionList", server::Json::value_t::discarded},
        UnreadableList{"PlayersLeftOut", "board/npclist", "NpcList", server::Json::value_t::discarded},
        UnreadableList{"EffectsNull", "boarditem/effect", "Effect_info", nullptr},
        UnreadableList{"RoadBlockLeftOut", "boarditem/effect", "BlockWay", server::Json::value_t::discarded},
        UnreadableList{"AdvertsLeftOut", "cmbonus/check", "Contents", server::Json::value_t::discarded},
        UnreadableList{"ClaimedAdvertsNull", "cmbonus/check", "isGet", nullptr}),
    [](const testing::TestParamInfo<UnreadableList>& info) { return info.param.name; });

// At a login, where the device holds nothing yet, a list that cannot be read loads the board without it: nothing is
// shown that the server does not hold, and the server keeps all of it for the next load.
TEST_F(DamagedRowsJourney, ALoginWhoseListCannotBeReadReachesTheBoard) {
    LaunchPrepared();
    EditAccount(GiveHoldings);
    Server().AddFault({.path = "crystal/list", .kind = Kind::Answer, .text = R"({"Status":0})"});
    Server().AddFault({.path = "user/deco/list", .kind = Kind::Answer, .text = R"({"Status":0,"DecoList":{}})"});
    Tap("start");
    WaitUntil("the board", [] { return World::Current().SceneName() == "GameScene" && IsUncovered(); });
    WaitForTurn();
    EXPECT_EQ(ReadyDialog(), MenuDialogId::None);
    EXPECT_EQ(MyItems().GetCrystalNum(400001), 0);
    EXPECT_FALSE(MyItems().GetDecopartsData(9001));
    EditAccount([](server::Player& player) {
        EXPECT_EQ(player.State<server::Inventory>().crystals.at(400001), 7);
        EXPECT_EQ(player.State<server::Decorations>().owned.size(), 2u);
    });
}

// One damaged row costs no more than itself: a count below zero loads as 0, a decoration without its harvest clock
// loads with the clock started now, and every other row loads as it came, with no second call and no dialog.
TEST_F(DamagedRowsJourney, ALoginWithDamagedRowsReachesTheBoardWithEveryOtherRow) {
    LaunchPrepared();
    EditAccount(GiveHoldings);
    using enum server::Fault::Damage;
    Server().AddFault(
        {.path = "crystal/list", .kind = Kind::DamagedAnswer, .value = CountBelowZero, .field = "crystal_num"});
    Server().AddFault({.path = "item/list", .kind = Kind::DamagedAnswer, .value = CountBelowZero, .field = "item_num"});
    Server().AddFault(
        {.path = "user/deco/list", .kind = Kind::DamagedAnswer, .value = RowWithoutKey, .field = "last_harvest_date"});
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
