#include "board/items/BoardItemManager.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/pieces/rival/RosamelRules.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanel.h"
#include "board/turn/BoardStage.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/ui/ScreenSpace.h"
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/Effects.h"
#include "tests/support/BoardJourney.h"
#include "tools/rig/HoldingsCheck.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

constexpr int Badge = 100023;
constexpr int Sapporo = 1100001;
const App::Vector2i NextCell{107, 129};
const App::Vector2i BeforeSapporo{107, 131};

class RivalJourney : public BoardJourney {
protected:
    void RunIntoTheRival(int badges, const std::function<void(server::Player&)>& setUp = {}) {
        StartTurns([badges, &setUp](server::Player& player) {
            if (setUp) setUp(player);
            player.State<server::Profile>().level = 5;
            player.State<server::Inventory>().boardItems[Badge] = badges;
            player.State<server::Rival>() = {.isOnBoard = true, .position = App::ToMapId(NextCell)};
        });
        Look("RivalOnBoard");
        Roll(1);
        WalkTo(NextCell);
    }
};

TEST_F(RivalJourney, ItAppearsAfterItsTurnsAwayAndGivesChase) {
    StartTurns([](server::Player& player) {
        player.State<server::Profile>().level = 5;
        player.State<server::Rival>().turnsUntilAppearance = 0;
        // No lucky card on the way sends it home before it can give chase.
        for (const auto& [mapId, cell] : server::RouteCells(player.game))
            player.State<server::Board>().spentCells.insert(mapId);
    });
    for (int turn = 0; turn < 3; ++turn) {
        Roll(1);
        WalkTo(LitPanels().front()->Cell());
        WaitForTurn();
    }
    EXPECT_TRUE(RosamelController::Instance()->IsOnBoardRosamel());
    EXPECT_EQ(CallCount("rosamel/appear"), 1);
    EXPECT_GE(CallCount("rosamel/move"), 1);
}

// A count lost on the restart would keep it away for ten more turns.
TEST_F(RivalJourney, ItsTurnsAwayAreCountedOverARestart) {
    StartTurns([](server::Player& player) {
        player.State<server::Profile>().level = 5;
        player.State<server::Rival>().turnsUntilAppearance = 1;
    });
    const auto playATurn = [this] {
        Roll(1);
        WalkTo(LitPanels().front()->Cell());
        WaitForTurn();
    };
    playATurn();
    EXPECT_EQ(CallCount("rosamel/appear"), 0);
    StartTurns();
    playATurn();
    EXPECT_EQ(CallCount("rosamel/appear"), 1);
}

// Where the board's answer cannot say where the rival is, the board loads without him, and no rival is made up on the
// device nor reported to the server meanwhile; he is read again, and once an answer says where he is, he is there.
TEST_F(RivalJourney, ABoardThatCannotReadTheRivalLoadsWithoutHimAndReadsHimAgain) {
    Server().AddFault({.path = "board/gamedata",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "Rosamel"});
    StartTurns([](server::Player& player) {
        player.State<server::Profile>().level = 5;
        player.State<server::Rival>() = {.isOnBoard = true, .position = App::ToMapId(NextCell)};
    });
    EXPECT_EQ(ReadyDialog(), MenuDialogId::None);
    EXPECT_FALSE(RosamelController::Instance()->IsOnBoardRosamel());
    const auto playATurn = [this] {
        Roll(1);
        const std::vector<GridPanel*> lit = LitPanels();
        const auto away = std::ranges::find_if(lit, [](const GridPanel* panel) { return panel->Cell() != NextCell; });
        ASSERT_NE(away, lit.end());
        WalkTo(**away);
        WaitForTurn();
    };
    playATurn();
    EXPECT_FALSE(RosamelController::Instance()->IsOnBoardRosamel());
    EXPECT_GE(CallCount("board/gamedata"), 2) << "the rival is not read again";
    EXPECT_EQ(CallCount("rosamel/appear"), 0);

    Server().ClearFaults();
    playATurn();
    EXPECT_TRUE(RosamelController::Instance()->IsOnBoardRosamel());
    EXPECT_EQ(CallCount("rosamel/appear"), 0);
    EditAccount([](server::Player& player) { EXPECT_TRUE(player.State<server::Rival>().isOnBoard); });
}

TEST_F(RivalJourney, WithoutBadgesItsRouletteStrikesClientAndServerAlike) {
    RunIntoTheRival(0);
    WaitForDialog(MenuDialogId::Decide);
    Tap("OK");
    WaitForDialog(MenuDialogId::RosamelEvent);
    Wait(2);
    Look("RivalRoulette");
    WaitForTurn();

    EXPECT_FALSE(RosamelController::Instance()->IsOnBoardRosamel());
    EXPECT_EQ(CallCount("board/rosamelevent/play"), 1);
    const auto state = [] {
        return std::tuple(MyProfile().m_Coin, MyProfile().m_Apple, BoardItemManager::Instance()->GetEffectItems());
    };
    const auto before = state();
    StartTurns();
    EXPECT_EQ(state(), before);
}

// The trick that the roulette imposes uses up a copy of it that the player holds, on both sides alike.
TEST_F(RivalJourney, ItsTrickSpendsAHeldCopyOnBothSides) {
    RunIntoTheRival(0, [](server::Player& player) {
        for (const server::Json& trick : player.game.tables.Rows("master_roulette_rosamel")) {
            player.State<server::Inventory>().boardItems[trick.value("BoardItemId", 0)] = 2;
        }
    });
    WaitForDialog(MenuDialogId::Decide);
    Tap("OK");
    WaitForDialog(MenuDialogId::RosamelEvent);
    WaitForTurn();
    const std::vector<int> tricks =
        BoardItemManager::Instance()->GetEffectItemsFromType(BoardItemManager::ItemUserType::rosamel);
    ASSERT_EQ(tricks.size(), 1u) << "The roulette lands on a trick that the rival imposes.";
    EXPECT_EQ(MyItems().GetBoardItemNum(tricks.front()), 1);
    EditAccount([](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()); });
}

// The server has drawn its penalty and taken it when it answers, and would draw another if asked again. Where its
// answer cannot name the card (its key comes as null), no reel lands on a penalty that the device chose: the player is
// told, and the tricks in force and what the player holds are the server's.
TEST_F(RivalJourney, ARouletteThatItsAnswerCannotNameShowsNoPenaltyOfItsOwn) {
    RunIntoTheRival(0);
    Server().AddFault({.path = "board/rosamelevent/play",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::NullValue,
                       .field = "Hit_key",
                       .times = 1});
    WaitForDialog(MenuDialogId::Decide);
    Tap("OK");
    const std::string unread = HomeText(MasterTextHomeDefine::ROSAMEL_ROULETTE_UNREAD);
    WaitUntil("the roulette's outcome", [&] {
        return MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::RosamelEvent) || IsTextShown(unread);
    });
    ASSERT_FALSE(MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::RosamelEvent)) << "a reel of its own";
    Wait(0.5f);
    Look("RivalRouletteUnread");
    Tap("OK");
    WaitForTurn();

    EXPECT_EQ(CallCount("board/rosamelevent/play"), 1) << "asked again, the server would draw another penalty";
    std::vector<int> tricks;
    EditAccount([&](server::Player& player) {
        for (const server::Effect& effect : player.State<server::Effects>().inForce) {
            if (effect.use_type == server::EffectUser::Rival) tricks.push_back(effect.item_id);
        }
        EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty());
    });
    EXPECT_EQ(BoardItemManager::Instance()->GetEffectItemsFromType(BoardItemManager::ItemUserType::rosamel), tricks);
}

// The coins that the roulette takes are shown above the player's head, and the figure stays in sight.
TEST_F(RivalJourney, ItsCoinPenaltyLeavesThePlayersFigureInSight) {
    constexpr int CoinPenalty = 100100;
    RunIntoTheRival(0);
    const server::Json card = {{"effect_type", 1}, {"item_id", CoinPenalty}, {"item_num", -100}};
    const server::Json answer = {
        {"Status", 0}, {"Hit_key", 0}, {"Card_list", {card}}, {"play_date", "2025-04-15 12:00:00"}};
    Server().AddFault(
        {.path = "board/rosamelevent/play", .kind = server::Fault::Kind::Answer, .text = answer.dump(), .times = 1});
    WaitForDialog(MenuDialogId::Decide);
    Tap("OK");
    // A tap in the middle reads on through the rival's talk and stops the reel.
    WaitUntil("the loss", [this] {
        if (Time::FrameCount() % 15 == 0) TapAt(ScreenMiddle());
        return MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::ItemGet);
    });
    EXPECT_TRUE(WatchTheBalloonsLeaveTheFigureInSight("RivalLossAboveTheFigure"));
}

TEST_F(RivalJourney, ABadgeDrivesItOff) {
    RunIntoTheRival(2);
    WaitForDialog(MenuDialogId::YesNo);
    Tap("はい");
    WaitForTurn();

    EXPECT_FALSE(RosamelController::Instance()->IsOnBoardRosamel());
    EXPECT_EQ(MyItems().GetBoardItemNum(Badge), 1);
    EXPECT_EQ(CallCount("board/rosamelevent/play"), 0);
}

TEST_F(RivalJourney, ARestartFindsItOnItsCellAndAnArrivalSendsItHome) {
    const auto setUp = [](server::Player& player) {
        player.State<server::Profile>().level = 5;
        player.State<server::Board>().position = App::ToMapId(BeforeSapporo);
        player.State<server::Rival>() = {.isOnBoard = true, .position = App::ToMapId(NextCell), .turnsOnBoard = 2};
    };
    StartTurns(setUp);
    StartTurns(setUp);
    ASSERT_TRUE(RosamelController::Instance()->IsOnBoardRosamel());
    ASSERT_TRUE(MyBoard().GetNpcData(RosamelRules::CharacterId));
    EXPECT_EQ(MyBoard().GetNpcData(RosamelRules::CharacterId)->Position, NextCell);
    EXPECT_EQ(CallCount("rosamel/appear"), 0);

    Roll(1);
    WalkTo(Field().SearchStationGrid(Sapporo)->Cell());
    WaitForTurn();

    EXPECT_FALSE(RosamelController::Instance()->IsOnBoardRosamel());
    const auto returns = Server().Requests("rosamel/return");
    ASSERT_EQ(returns.size(), 1u);
    EXPECT_THAT(returns.front().body, testing::HasSubstr(R"("return_type":0)"));
    EditAccount([](server::Player& player) { EXPECT_FALSE(player.State<server::Rival>().isOnBoard); });
}

} // namespace
