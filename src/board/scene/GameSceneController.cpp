#include "board/scene/GameSceneController.h"

#include "foundation/NotBuilt.h"

bool GameSceneController::IsNowMyMap() const {
    NotBuilt("GameSceneController::IsNowMyMap");
    return true;
}

void GameSceneController::GotoTitle() {
    NotBuilt("GameSceneController::GotoTitle");
}
