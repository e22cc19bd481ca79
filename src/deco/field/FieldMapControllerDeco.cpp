// The decorations on the map, and the cursor that places them.

#include "board/scene/map/FieldMapController.h"
#include "foundation/NotBuilt.h"

void FieldMapController::SetUpDecoCursol() {
    NotBuilt("FieldMapController::SetUpDecoCursol");
}

void FieldMapController::DecoPannelsSetup() {
    NotBuilt("FieldMapController::DecoPannelsSetup");
}

bool FieldMapController::IsActivateDecoCursol() const {
    NotBuilt("FieldMapController::IsActivateDecoCursol");
    return false;
}

void FieldMapController::DeactivateDecoCursol() {
    NotBuilt("FieldMapController::DeactivateDecoCursol");
}

void FieldMapController::DecoCursolPosSet(Vec3, bool) {
    NotBuilt("FieldMapController::DecoCursolPosSet");
}

void FieldMapController::MoveDecoCursol(Vec3, bool) {
    NotBuilt("FieldMapController::MoveDecoCursol");
}

Vec3 FieldMapController::DecoCursolWorldPosition() const {
    NotBuilt("FieldMapController::DecoCursolWorldPosition");
    return {};
}

bool FieldMapController::CheckHitHarvestBatchObject(Vec3) {
    NotBuilt("FieldMapController::CheckHitHarvestBatchObject");
    return false;
}

bool FieldMapController::RemoveBlock(int) {
    NotBuilt("FieldMapController::RemoveBlock");
    return false;
}

void FieldMapController::AllResetHarvestBatchObject() {
    NotBuilt("FieldMapController::AllResetHarvestBatchObject");
}

bool FieldMapController::RemoveAreaDeco(AreaDefs::Region) {
    NotBuilt("FieldMapController::RemoveAreaDeco");
    return false;
}

void FieldMapController::ShowHarvested(int) {
    NotBuilt("FieldMapController::ShowHarvested");
}
