/*
 * Sends the calls that add and exchange destinations and reads the result from the server's own
 * state. Each test step dispatches a request, waits until it is done and then looks at the
 * account.
 */
#include "board/turn/calls/DestinationCalls.h"

#include "server/player/Board.h"
#include "tests/support/BoardJourney.h"

namespace {

constexpr int Hakodate = 1100002;
constexpr int HakodateCell = server::MapId(109, 121);
constexpr int Asahikawa = 1100003;
constexpr int Kushiro = 1100004;

/// The two destination calls that no flow of the game sends, each sent on its own.
class DestinationCallsTest : public BoardJourney {
protected:
    DestinationCallsTest() { StartTurns(); }

    template <class Request>
    std::shared_ptr<Request> Send(std::shared_ptr<Request> request) {
        Dispatch(request);
        // The server's state is read right after Send, so it must not return before the request is
        // done.
        WaitUntil(request->Path(), [&request] { return request->IsDone(); });
        return request;
    }

    std::vector<int> ServerDestinations() {
        std::vector<int> cities;
        // The account is opened here only to copy the list out; nothing is changed.
        EditAccount([&cities](server::Player& player) { cities = player.State<server::Board>().destinations; });
        return cities;
    }
};

TEST_F(DestinationCallsTest, AnAddedAndAnExchangedDestinationReachTheServer) {
    // The request names a map cell, and the server has to turn it into the city there.
    EXPECT_TRUE(Send(std::make_shared<NetworkRequestDistinationAdd>(HakodateCell))->response());
    EXPECT_THAT(ServerDestinations(), testing::Contains(Hakodate));

    const auto exchange =
        std::make_shared<NetworkRequestDistinationShuffle>(std::vector{Asahikawa}, std::vector{Kushiro}, false);
    EXPECT_TRUE(Send(exchange)->response());
    EXPECT_THAT(ServerDestinations(), testing::Contains(Kushiro));
    EXPECT_THAT(ServerDestinations(), testing::Not(testing::Contains(Asahikawa)));
    // Asahikawa's absence alone would also hold if it had never been a destination, so the
    // request's body is checked too.
    EXPECT_THAT(Server().Requests("goalcity/shuffle").front().body, testing::HasSubstr(R"("remove_list":[1100003])"));
}

} // namespace
