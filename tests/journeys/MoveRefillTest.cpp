#include "data/master/ids/MasterBoarditemsDefine.h"
#include "data/user/UserProfileData.h"
#include "engine/audio/AudioDevice.h"
#include "server/Feature.h"
#include "server/player/Board.h"
#include "server/player/Holdings.h"
#include "server/player/Moves.h"
#include "tests/support/BoardJourney.h"

namespace {

using namespace MasterBoarditemsDefine;

/// The warps are offered once every region is open.
constexpr int AllRegionsOpen = 7;

/// Without moves, a roll or a warp offers a refill. The question tells what it costs, what it gives, and how long the
/// moves would take to come back by themselves: 20 moves of 300 s each are 100 minutes, less the few seconds that
/// the start takes.
class MoveRefillJourney : public BoardJourney {
protected:
    void StartWithoutMoves(const std::function<void(server::Player&)>& setUp = {}) {
        StartTurns([&](server::Player& player) {
            server::Moves& moves = server::MovesOf(player);
            moves.count = 0;
            moves.countedFrom = player.game.now;
            player.State<server::Wallet>().recoveryTickets = 2;
            if (setUp) setUp(player);
        });
    }

    void ExpectTheQuestion() {
        WaitForDialog(MenuDialogId::YesNo);
        Look("MoveShortage");
        EXPECT_TRUE(IsTextShown("回復チケット 2 → 1"));
        EXPECT_TRUE(IsTextShown("サイコロ 0/20 → 20/20"));
    }

    static constexpr auto RefillReport = "サイコロが回復しました！";

    static long TimesHappyHeard() { return std::ranges::count(Service<AudioDevice>().Played(), "SE_happy"); }
};

TEST_F(MoveRefillJourney, TheRollButtonAsksWithTheTimeAndTellsTheMovesAfterwards) {
    StartWithoutMoves();
    Tap("roll");
    ExpectTheQuestion();
    EXPECT_TRUE(IsTextShown("全回復まで あと99分"));
    Tap("yes");
    WaitUntil("the refill's report", [] { return IsTextShown(RefillReport); });
    EXPECT_TRUE(IsTextShown("0/20 → 20/20"));
    EXPECT_EQ(MyProfile().NumMove(), 20);
    EXPECT_EQ(MyProfile().m_RecoveryTicket, 1);
}

// The happy sound belongs to a refill that worked: a refused one is answered by its error alone.
TEST_F(MoveRefillJourney, OnlyARefillThatWorkedSoundsHappy) {
    StartWithoutMoves();
    Server().AddFault({.path = "dice/recovery", .kind = server::Fault::Kind::Status, .value = 3000, .times = 1});
    Tap("roll");
    ExpectTheQuestion();
    const long before = TimesHappyHeard();
    Tap("yes");
    WaitForDialog(MenuDialogId::Decide);
    Tap("OK");
    WaitForNoDialog();
    Wait(1);
    EXPECT_EQ(TimesHappyHeard(), before);
    EXPECT_EQ(MyProfile().NumMove(), 0);

    Tap("roll");
    ExpectTheQuestion();
    Tap("yes");
    WaitUntil("the refill's report", [] { return IsTextShown(RefillReport); });
    EXPECT_EQ(TimesHappyHeard(), before + 1);
}

// The server has refilled whenever it answers with success: an answer that leaves out the player's record says
// nothing against it, so the ticket is gone, the moves are there, and the next roll asks for nothing more.
TEST_F(MoveRefillJourney, ARefillAnsweredWithoutThePlayersRecordIsTheServersAllTheSame) {
    StartWithoutMoves();
    Server().AddFault({.path = "dice/recovery",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::RecordLeftOut,
                       .field = "User_info"});
    Tap("roll");
    ExpectTheQuestion();
    Tap("yes");
    WaitUntil("the refill's report", [] { return IsTextShown(RefillReport); });
    EXPECT_EQ(CallCount("dice/recovery"), 1);
    EXPECT_EQ(MyProfile().NumMove(), 20);
    EXPECT_EQ(MyProfile().m_RecoveryTicket, 1);
    EditAccount([](server::Player& player) {
        EXPECT_EQ(server::MovesOf(player).count, MyProfile().NumMove());
        EXPECT_EQ(player.State<server::Wallet>().recoveryTickets, MyProfile().m_RecoveryTicket);
        EXPECT_EQ(player.State<server::Wallet>().gems, MyProfile().m_Gem);
    });
}

// The item window offers a warp only while moves are left, so here the last one goes while its question is open.
TEST_F(MoveRefillJourney, AWarpAsksTheSameAndOnlyRefreshesAfterwards) {
    StartTurns([](server::Player& player) {
        player.State<server::Wallet>().recoveryTickets = 2;
        player.State<server::Board>().areaLevel = AllRegionsOpen;
        server::Grant(player, server::Reward::OfItem(BOARDITEM_WARP_RANDOM_KANTO, 1));
    });
    Tap("items");
    WaitForDialog(MenuDialogId::ItemUse);
    Tap("どうぐ");
    Tap("item" + std::to_string(BOARDITEM_WARP_RANDOM_KANTO));
    WaitForDialog(MenuDialogId::YesNo);
    EditAccount([](server::Player& player) {
        server::Moves& moves = server::MovesOf(player);
        moves.count = 0;
        moves.countedFrom = player.game.now;
    });
    MyProfile().SetNumMove(0);
    Tap("yes");
    ExpectTheQuestion();
    Tap("yes");
    WaitUntil("the refill", [] { return MyProfile().NumMove() == 20; });
    Wait(1);
    EXPECT_FALSE(IsTextShown(RefillReport));
    EXPECT_EQ(ReadyDialog(), MenuDialogId::ItemUse);
}

} // namespace
