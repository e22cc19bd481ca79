#include "data/user/OtherUserData.h"
#include "data/user/OtherUserDataManager.h"
#include "server/player/Neighbours.h"
#include "tests/support/BoardJourney.h"

namespace {

using VisitJourney = BoardJourney;

TEST_F(VisitJourney, AnotherPlayersMapIsLoadedByTheirId) {
    std::string id;
    StartTurns([&id](server::Player& player) { id = std::to_string(server::SimulatedPlayers(player.game).front()); });
    const auto others = OtherUserDataManager::Instance();
    others->LoadUserData(id);
    WaitUntil("the map", [&] { return others->IsLoadedUserData(id); });
    EXPECT_EQ(others->GetUserData(id)->Board().Position, (App::Vector2i{107, 128}));
}

} // namespace
