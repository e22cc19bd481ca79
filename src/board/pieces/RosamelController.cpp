/*
 * Passes SetActive on to NotBuilt with the method's name, whichever flag comes in.
 */
#include "board/pieces/RosamelController.h"

#include "foundation/NotBuilt.h"

void RosamelController::SetActive(bool) {
    NotBuilt("RosamelController::SetActive");
}
