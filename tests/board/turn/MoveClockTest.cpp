#include "board/turn/BoardStage.h"
#include "board/turn/calls/NetworkRequestTurnEnd.h"
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "deco/harvest/DecoHarvestCalls.h"
#include "engine/util/Clock.h"
#include "server/player/Moves.h"
#include "tests/support/BoardJourney.h"

namespace {

constexpr int MovesAtTheStart = 10;

/// The server refills a move at 300 s, the client only at 301 s by a clock that lags the server's a little. An answer
/// that comes in between carries a count that holds the refill already: the client must not add it a second time.
class MoveClockTest : public BoardJourney {
protected:
    MoveClockTest() {
        StartTurns([](server::Player& player) {
            server::Moves& moves = server::MovesOf(player);
            moves.count = MovesAtTheStart;
            moves.countedFrom = player.game.now;
        });
        SkipTime(ServerRefillClock() + TimeSpan::FromSeconds(300.2) - Service<Clock>().Now());
    }

    DateTime ServerRefillClock() {
        std::string clock;
        EditAccount(
            [&clock](server::Player& player) { clock = server::FormatTime(server::MovesOf(player).countedFrom); });
        return *DateTime::Parse(clock);
    }

    int ServerMoves() {
        int count = 0;
        EditAccount([&count](server::Player& player) { count = server::MovesOf(player).count; });
        return count;
    }

    template <class Request>
    void Send(std::shared_ptr<Request> request) {
        Dispatch(request);
        WaitUntil(request->Path(), [&request] { return request->IsDone(); });
    }

    void ExpectOneRefillOnBothSides() {
        EXPECT_EQ(MyProfile().NumMove(), MovesAtTheStart + 1);
        Wait(2);
        EXPECT_EQ(ServerMoves(), MovesAtTheStart + 1);
        EXPECT_EQ(MyProfile().NumMove(), MovesAtTheStart + 1);
        EXPECT_GT(MyProfile().NumMoveRecoveryRemainSeconds(), 290);
    }
};

TEST_F(MoveClockTest, TheTurnEndBringsTheClockOfItsMoves) {
    ASSERT_EQ(MyProfile().NumMove(), MovesAtTheStart);
    const int mapId = App::ToMapId(Turn().PlayerPosition());
    Send(std::make_shared<NetworkRequestTurnEnd>(mapId, mapId, 0));
    ExpectOneRefillOnBothSides();
}

TEST_F(MoveClockTest, AHarvestBringsTheClockOfItsMoves) {
    ASSERT_EQ(MyProfile().NumMove(), MovesAtTheStart);
    Send(std::make_shared<NetworkRequestDecoHarvest>(std::vector<int>{}, false));
    ExpectOneRefillOnBothSides();
}

} // namespace
