#include "board/turn/GameSugorokuPartController.h"

#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(GameSugorokuPartController, Component) {}

void GameSugorokuPartController::Initialize() {
    NotBuilt("GameSugorokuPartController::Initialize");
}

Routine GameSugorokuPartController::ExecuteUpdater() {
    NotBuilt("GameSugorokuPartController::ExecuteUpdater");
    co_return;
}

GameSugorokuPartController::State GameSugorokuPartController::state() const {
    NotBuilt("GameSugorokuPartController::state");
    return {};
}
