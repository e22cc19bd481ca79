#include "deco/DecoPartsListController.h"

#include "foundation/NotBuilt.h"

void DecoPartsListController::Initialize() {
    NotBuilt("DecoPartsListController::Initialize");
}

void DecoPartsListController::Setup() {
    NotBuilt("DecoPartsListController::Setup");
}

void DecoPartsListController::SetActive(bool) {
    NotBuilt("DecoPartsListController::SetActive");
}

Routine DecoPartsListController::Open() {
    NotBuilt("DecoPartsListController::Open");
    co_return;
}

Routine DecoPartsListController::Close() {
    NotBuilt("DecoPartsListController::Close");
    co_return;
}
