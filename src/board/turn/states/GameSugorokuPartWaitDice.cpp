/*
 * Handles the board while the turn waits for the roll. ExecuteUpdater opens the controls and cues
 * the tutorial, and then the handlers answer messages. Most of them queue a flow as a scene task;
 * a throw closes the controls and asks for the next state directly, while a warp changes state at
 * the end of its own flow.
 */
#include "board/turn/states/GameSugorokuPartWaitDice.h"

#include "app/tutorial/TutorialManager.h"
#include "board/items/SelectCityData.h"
#include "board/pieces/PlayerPiece.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/map/GridPanel.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/grid/GridEvent.h"
#include "board/turn/hud/GameMenuController.h"
#include "board/turn/states/WaitDiceFlows.h"
#include "engine/scene/Describe.h"

DESCRIBE(GameSugorokuPartWaitDice, Component) {}

Routine GameSugorokuPartWaitDice::ExecuteUpdater() {
    Hud().SetInteractable(true);
    Hud().OpenMenuAdditionalLinkDelay();
    co_await CueTutorial(TutorialDefs::TimingType::BeforeShotDice);
}

void GameSugorokuPartWaitDice::OnShot() {
    // Undoes what ExecuteUpdater opened, before the state is left.
    Hud().SetInteractable(false);
    Hud().CloseMenuAdditionalLink();
    Hud().CloseRotationBanner();
    TutorialManager::Instance()->CheckAndPlayTutorial(TutorialDefs::TimingType::DecideDice, false);
    Turn().NextState(GameSugorokuPartController::State::WaitDice);
}

void GameSugorokuPartWaitDice::OnSelectGrid(GridPanel* panel, float tapInterval) {
    const bool isNowStop = MyPiece()->GetGridPanel() == panel;
    // Panels without an event ignore the touch. The event is also told whether the player's piece
    // stands on this panel.
    if (const auto event = panel->gridEvent()) BoardScene().PushTask(event->ExecuteTouch(isNowStop, tapInterval));
}

void GameSugorokuPartWaitDice::OnTapGrid(Ref<GridPanelButton> panelButton, float tapInterval) {
    // A tap on the button counts as not standing there, without looking at the piece.
    if (const auto event = panelButton->gridEvent()) BoardScene().PushTask(event->ExecuteTouch(false, tapInterval));
}

void GameSugorokuPartWaitDice::OnUseItem(const MasterData::MasterBoardItemData&) {
    BoardScene().PushTask(ExecuteOnUseItem());
}

void GameSugorokuPartWaitDice::OnUseWarpItem(const SelectCityData& selectCityData) {
    BoardScene().PushTask(ExecuteOnUseWarpItem(selectCityData.SelectCityID));
}

void GameSugorokuPartWaitDice::OnAreaOpen(int areaLevel, const std::vector<int>& newDist) {
    // Started on its own and not queued, as the flow does its own waiting for the board phase and
    // the mission dialog.
    StartRoutine(ExecuteAreaOpen(areaLevel, newDist));
}

void GameSugorokuPartWaitDice::OnDistinationShuffle() {
    if (BoardScene().isTouch()) return;
    // Marked before the task is queued, so a second tap finds isTouch set and cannot queue another
    // shuffle.
    BoardScene().SetNowTouch();
    BoardScene().PushTask(ExecuteDistinationShuffle());
}

void GameSugorokuPartWaitDice::OnAppReviewInvite() {
    BoardScene().PushTask(AppReviewInvite());
}
