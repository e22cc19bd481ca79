/*
 * Edits a simulated neighbour on the server, loads that player by id as a visiting game would, and
 * checks that position, decorations and worn set arrive in the game's own numbering.
 */
#include "data/user/OtherUserData.h"
#include "data/user/OtherUserDataManager.h"
#include "server/player/Board.h"
#include "server/player/Neighbours.h"
#include "server/player/Outfits.h"
#include "tests/support/BoardJourney.h"

namespace {

using VisitJourney = BoardJourney;

TEST_F(VisitJourney, AnotherPlayersMapIsLoadedByTheirId) {
    std::string id;
    int cell = 0;
    // The callback fills `id` and `cell` by reference, so it must have run before the load below.
    // The cell is a server map id, hence the conversion in the comparison.
    StartTurns([&](server::Player& player) {
        const int host = server::SimulatedPlayers(player.game).front();
        id = std::to_string(host);
        cell = player.game.FindPlayer(host)->State<server::Board>().position;
        player.game.FindPlayer(host)->State<server::Outfits>().wornSet = 1;
    });
    const auto others = OtherUserDataManager::Instance();
    others->LoadUserData(id);
    WaitUntil("the map", [&] { return others->IsLoadedUserData(id); });
    EXPECT_EQ(others->GetUserData(id)->Board().Position, App::FromMapId(cell));
    EXPECT_FALSE(others->GetUserData(id)->GetDecopartsDataAllList().empty());
    // The server counts the sets from 1, the game from 0.
    EXPECT_EQ(others->GetUserData(id)->Profile().m_SelectedWear, 0);
}

} // namespace
