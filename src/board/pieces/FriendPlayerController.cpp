#include "board/pieces/FriendPlayerController.h"

#include "foundation/NotBuilt.h"

void FriendPlayerController::SetAllActive(bool) {
    NotBuilt("FriendPlayerController::SetAllActive");
}
