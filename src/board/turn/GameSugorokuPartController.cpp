#include "board/turn/GameSugorokuPartController.h"

#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "data/user/UserBoardData.h"
#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(GameSugorokuPartController, Component) {}

void GameSugorokuPartController::Initialize() {
    NotBuilt("GameSugorokuPartController::Initialize");
    GameCameraController::Instance()->Initialize();
    GameCameraControllerUtil::SetCameraToGrid(MyBoard().Position.x, MyBoard().Position.y);
}

Routine GameSugorokuPartController::ExecuteUpdater() {
    NotBuilt("GameSugorokuPartController::ExecuteUpdater");
    co_return;
}

GameSugorokuPartController::State GameSugorokuPartController::state() const {
    NotBuilt("GameSugorokuPartController::state");
    return {};
}
