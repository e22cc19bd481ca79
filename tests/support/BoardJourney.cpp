#include "tests/support/BoardJourney.h"

void BoardJourney::StartTurns(const std::function<void(server::Player&)>& setUp) {
    LaunchPrepared();
    if (setUp) EditAccount(setUp);
    EnterBoard();
    WaitForTurn();
}
