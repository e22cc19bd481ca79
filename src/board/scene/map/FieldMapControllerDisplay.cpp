// What the panels show, and which layers of the map are shown.

#include "board/scene/map/FieldMapController.h"
#include "board/turn/hud/InfoPlateController.h"
#include "deco/harvest/DecoBatchRender.h"

using GamePhase = GameSceneController::GamePhase;
using MasterData::GridType;

namespace {

// FlipDecoDisp steps through these in order and wraps at the count. PlatesHidden keeps the land on
// show, and DecorationsHidden brings the plates back.
enum FlipState { AllShown, PlatesHidden, DecorationsHidden, FlipStateCount };

constexpr float RouteSelectSetBack = 200;

void ShowNamePlates(bool isShown) {
    if (const auto& plates = InfoPlateController::Instance()) plates->visible = isShown;
}

} // namespace

void FieldMapController::ChangeGrid(int x, int y, GridType type) {
    if (const GridPanel* panel = GetGrid(x, y)) panel->TemporaryChangeGrid(type);
    m_ButtonBatchDrawer->CalculateBatch();
}

void FieldMapController::SetManyPetitGrid(GridType type) {
    for (const GridPanel* panel : PanelsOfType(GridType::Petit)) {
        panel->TemporaryChangeGrid(type);
    }
    // One recalculation after the loop covers the whole set of changed buttons.
    m_ButtonBatchDrawer->CalculateBatch();
}

void FieldMapController::ResetPetitGrid() {
    for (const GridPanel* panel : PanelsOfType(GridType::Petit)) {
        panel->ResetGrid();
    }
    m_ButtonBatchDrawer->CalculateBatch();
}

void FieldMapController::ResetAllGrid() {
    for (const auto& panel : m_GridPannels) {
        panel->ResetGrid();
    }
    m_ButtonBatchDrawer->CalculateBatch();
}

// Capture shows the panels without name plates or the harvest layer. The flip state is set along
// with the layers: after Deco or OtherMap, where the plates are off, it is PlatesHidden, so the
// next flip hides the land.
void FieldMapController::ModeChange(GamePhase phase) {
    const bool showsPanels = phase != GamePhase::Deco && phase != GamePhase::OtherMap;
    const bool isCapture = phase == GamePhase::Capture;
    m_ButtonBatchDrawer->GetObject().SetActive(showsPanels);
    m_RouteRoot->SetActive(showsPanels);
    m_GridDrawer->GetObject().SetActive(phase == GamePhase::Deco);
    ShowLand(true);
    m_HarvestBatchDrawer->GetObject().SetActive(phase != GamePhase::Deco && !isCapture);
    ShowNamePlates(showsPanels && !isCapture);
    m_FlipState = showsPanels ? AllShown : PlatesHidden;
}

// The result tells whether the harvest layer is shown, which can differ from the land: in the Deco
// phase it is false even while the land is visible.
bool FieldMapController::FlipDecoDisp() {
    m_FlipState = (m_FlipState + 1) % FlipStateCount;
    const auto& scene = GameSceneController::Instance();
    const bool isDecorating = scene && scene->currentPhase() == GamePhase::Deco;
    const bool showsBalloons = m_FlipState != DecorationsHidden && !isDecorating;
    ShowLand(m_FlipState != DecorationsHidden);
    m_HarvestBatchDrawer->GetObject().SetActive(showsBalloons);
    ShowNamePlates(m_FlipState != PlatesHidden);
    return showsBalloons;
}

bool FieldMapController::IsDecoDisp() const {
    return m_FieldBatchDrawer->GetObject().IsActive();
}

void FieldMapController::ShowLand(bool isShown) {
    m_FieldBatchDrawer->GetObject().SetActive(isShown);
    m_DecoRoot->SetActive(isShown);
}

void FieldMapController::ActiveRouteSelect() {
    SetRouteSelect(true);
}

void FieldMapController::DeactiveRouteSelect() {
    SetRouteSelect(false);
}

// The shift is relative, so asking twice for the same mode would move the layers by 400 and not
// 200. The exchange ends a repeated call before that, and leaving the mode takes the same 200 off
// again.
void FieldMapController::SetRouteSelect(bool isSelecting) {
    if (std::exchange(m_IsSelectingRoute, isSelecting) == isSelecting) return;
    const Vec3 shift(0, 0, isSelecting ? RouteSelectSetBack : -RouteSelectSetBack);
    // The button layer is not in this list, so its own position stays as it is while these four
    // move.
    for (Object* layer : {&m_BatchDrawer->GetObject(), &m_FieldBatchDrawer->GetObject(), m_DecoRoot.Get(),
                          &m_HarvestBatchDrawer->GetObject()}) {
        layer->SetLocalPosition(layer->LocalPosition() + shift);
    }
    m_LineBatchDrawer->GetObject().SetActive(isSelecting);
}
