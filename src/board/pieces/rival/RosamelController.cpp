#include "board/pieces/rival/RosamelController.h"

#include "foundation/NotBuilt.h"

void RosamelController::SetActive(bool) {
    NotBuilt("RosamelController::SetActive");
}

bool RosamelController::IsOnRosamel(const GridPanel*, bool) const {
    NotBuilt("RosamelController::IsOnRosamel");
    return false;
}
