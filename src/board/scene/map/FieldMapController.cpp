#include "board/scene/map/FieldMapController.h"

#include "engine/scene/Describe.h"
#include "foundation/NotBuilt.h"

DESCRIBE(FieldMapController, Component) {}

void FieldMapController::Initialize(MasterData::MasterMapGridDataEntry, std::string) {
    NotBuilt("FieldMapController::Initialize");
    m_IsInitialize = true;
}

GridPanel* FieldMapController::GetGrid(int, int) const {
    NotBuilt("FieldMapController::GetGrid");
    return {};
}

GridPanel* FieldMapController::SearchTargetRouteIDGrid(int) const {
    NotBuilt("FieldMapController::SearchTargetRouteIDGrid");
    return {};
}

Vec2 FieldMapController::GetWorldPosition(int, int, int) const {
    NotBuilt("FieldMapController::GetWorldPosition");
    return {};
}

Vec2 FieldMapController::FieldImageSize() const {
    NotBuilt("FieldMapController::FieldImageSize");
    return {};
}

void FieldMapController::InitializeDistination() {
    NotBuilt("FieldMapController::InitializeDistination");
}

void FieldMapController::ModeChange(GameSceneController::GamePhase) {
    NotBuilt("FieldMapController::ModeChange");
}

bool FieldMapController::FlipDecoDisp() {
    NotBuilt("FieldMapController::FlipDecoDisp");
    return {};
}

bool FieldMapController::IsDecoDisp() const {
    NotBuilt("FieldMapController::IsDecoDisp");
    return {};
}

int FieldMapController::GetDeco(float, float) const {
    NotBuilt("FieldMapController::GetDeco");
    return {};
}

int FieldMapController::GetBlock(float, float) const {
    NotBuilt("FieldMapController::GetBlock");
    return -1;
}

int FieldMapController::GetAd(float, float) const {
    NotBuilt("FieldMapController::GetAd");
    return -1;
}

bool FieldMapController::RemoveBlock(int) {
    NotBuilt("FieldMapController::RemoveBlock");
    return {};
}

bool FieldMapController::IsActivateDecoCursol() const {
    NotBuilt("FieldMapController::IsActivateDecoCursol");
    return {};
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
    return {};
}
