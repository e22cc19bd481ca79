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

void FieldMapController::ActivateDecoCursol(int, int, Vec3) {
    NotBuilt("FieldMapController::ActivateDecoCursol");
}

void FieldMapController::FlipDeco() {
    NotBuilt("FieldMapController::FlipDeco");
}

Vec3 FieldMapController::DecoCursolPosition() const {
    NotBuilt("FieldMapController::DecoCursolPosition");
    return {};
}

AreaDefs::Region FieldMapController::DecoCursolRegion() const {
    NotBuilt("FieldMapController::DecoCursolRegion");
    return AreaDefs::Region::Non;
}

bool FieldMapController::IsDecoBuilt() const {
    NotBuilt("FieldMapController::IsDecoBuilt");
    return false;
}

int FieldMapController::DecoBuiltCost() const {
    NotBuilt("FieldMapController::DecoBuiltCost");
    return -1;
}

bool FieldMapController::BuiltDeco() {
    NotBuilt("FieldMapController::BuiltDeco");
    return false;
}

bool FieldMapController::RemoveDeco() {
    NotBuilt("FieldMapController::RemoveDeco");
    return false;
}

bool FieldMapController::IsLastRequestSucceeded() const {
    NotBuilt("FieldMapController::IsLastRequestSucceeded");
    return false;
}
