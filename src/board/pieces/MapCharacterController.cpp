#include "board/pieces/MapCharacterController.h"

#include "foundation/NotBuilt.h"

void MapCharacterController::SetNewMapCharacter(int) {
    NotBuilt("MapCharacterController::SetNewMapCharacter");
}

void MapCharacterController::Initialize() {
    NotBuilt("MapCharacterController::Initialize");
}

void MapCharacterController::SetVisibleExitingDecoPhace() {
    NotBuilt("MapCharacterController::SetVisibleExitingDecoPhace");
}

void MapCharacterController::SetInvisibleEnteringDecoPhace() {
    NotBuilt("MapCharacterController::SetInvisibleEnteringDecoPhace");
}
