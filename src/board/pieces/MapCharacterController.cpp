#include "board/pieces/MapCharacterController.h"

#include "foundation/NotBuilt.h"

void MapCharacterController::SetNewMapCharacter(int) {
    NotBuilt("MapCharacterController::SetNewMapCharacter");
}
