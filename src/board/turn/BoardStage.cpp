/*
 * Gives the flows of the board short ways to reach its controllers, move the camera, wait for
 * dialogs and play effects. The accessors look up the singletons at each call and keep no
 * reference. Locks and dimmers last as long as the guard that is returned for them.
 */
#include "board/turn/BoardStage.h"

#include "app/tutorial/TutorialManager.h"
#include "board/pieces/PlayerPiece.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanel.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/master/map/MasterMapGridData.h"
#include "data/user/UserBoardData.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScreenSpace.h"
#include "foundation/effects/EffectManager.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuDialogManager.h"

GameSceneController& BoardScene() {
    return *GameSceneController::Instance();
}

GameSugorokuPartController& Turn() {
    return *GameSugorokuPartController::Instance();
}

FieldMapController& Field() {
    return *FieldMapController::Instance();
}

GameCameraController& BoardCamera() {
    return *GameCameraController::Instance();
}

GameMenuController& Hud() {
    return *GameMenuController::Instance();
}

// Checks that the turn controller exists before calling Turn(), which dereferences it, so callers
// get an empty reference instead.
Ref<PlayerPiece> MyPiece() {
    return GameSugorokuPartController::isExist() ? Turn().Piece() : nullptr;
}

GridPanel* PanelAt(App::Vector2i cell) {
    return Field().GetGrid(cell.x, cell.y);
}

// The type is tested first, because the event parameter is read as a city only on a station.
bool IsDestinationStation(const GridPanel& panel) {
    return panel.Data()->type == MasterData::GridType::Station &&
           MyBoard().IsDistinationCity(panel.Data()->eventParamId);
}

Guard LockBoard() {
    return Hud().LockInput();
}

// Waits for the same time it gives the camera, without asking whether the camera has arrived.
Routine LookAtMyPlayer(float seconds) {
    GameCameraControllerUtil::GotoMyPlayer(seconds);
    co_await Seconds(seconds);
}

Routine LookAtCell(App::Vector2i cell, float seconds) {
    GameCameraControllerUtil::GotoGrid(cell.x, cell.y, seconds);
    co_await Seconds(seconds);
}

Routine CueTutorial(TutorialDefs::TimingType timing, bool isPushTask) {
    if (TutorialManager::Instance()->CheckAndPlayTutorial(timing, isPushTask)) co_await NextFrame();
}

// Finishes at once if the dialog is not open, so open it before awaiting this.
Routine WhileDialogIsOpen(MenuDialogId id) {
    co_await While([id] { return MenuDialogManager::Instance()->IsFindDialog(id); });
}

Guard DimBoard() {
    Hud().OpenBackground(false);
    return Finally([hud = GameMenuController::Instance()] { hud->CloseBackground(); });
}

Routine ShowOverDimmer(MenuDialogId id, DialogValue record) {
    // The guard lives in the coroutine, so the dimmer stays until the awaited dialog is done.
    const Guard dimmer = DimBoard();
    co_await ShowDialog(id, DialogParameter::With(record), false);
}

Ref<Object> PlayScreenEffect(std::string_view name, std::optional<Vec3> screenPoint) {
    const Ref<Object> canvas = FindObject("GameEffectCanvas");
    const Ref<Object> effect = EffectManager::Instance()->Create(FindTemplate(name), canvas, true);
    // Without a point, or with one that cannot be converted, the effect goes to the canvas's local
    // origin.
    const auto point = screenPoint ? ScreenToLocal(*canvas, *screenPoint) : std::nullopt;
    effect->SetLocalPosition(Vec3(point.value_or(Vec2(0)), 0));
    return effect;
}
