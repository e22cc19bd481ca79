/*
 * Carries a turn from the throw of the dice, through the choice of a panel, to the end of the
 * walk. Each state's ExecuteUpdater is a coroutine that plays the state's own course, while the
 * event handlers react to dice, taps and arrivals between its steps. The states share the turn's
 * move controller, which knows whether there is a choice and does the walking. Friends' arrivals
 * are only recorded when they are reported, and are played one after another once all movement has
 * ended.
 */
#include "board/turn/states/WalkStates.h"

#include "app/tutorial/TutorialManager.h"
#include "board/pieces/CharacterPieceBase.h"
#include "board/pieces/FriendPlayerController.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/GridPanel.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/GameSugorokuPlayerRouteMoveController.h"
#include "engine/scene/Describe.h"
#include "foundation/sound/SoundUtil.h"

DESCRIBE(GameSugorokuPartShotDice, Component) {}
DESCRIBE(GameSugorokuPartSelectGrid, Component) {}
DESCRIBE(GameSugorokuPartPlayerMove, Component) {}
DESCRIBE(GameSugorokuPartPlayerExtMove, Component) {}

namespace {

using State = GameSugorokuPartController::State;

constexpr float ChoiceZoom = 8;
constexpr float CameraSeconds = 1;
constexpr float PauseSeconds = 0.5f;
constexpr float CheerSeconds = 0.8f;

/// A multi-destination city's balloon floats where the head of a piece on its station is, so it makes way while a
/// friend cheers there.
Guard MakeWayForCheer(App::Vector2i cell) {
    const GridPanel* station = PanelAt(cell);
    // With no station or no multi-destination symbol there is nothing to hide, and the empty guard
    // does nothing when it ends.
    if (!station || !station->HasSymbol(GridPanelSymbol::SymbolType::MultiGoal)) return {};
    const Ref<GridPanelSymbol> balloon = station->childSymbol;
    balloon->Hide();
    // The balloon comes back when this guard is destroyed, so the caller has to keep it for the
    // whole cheer.
    return Finally([balloon] { balloon->Show(); });
}

} // namespace

Routine GameSugorokuPartShotDice::ExecuteUpdater() {
    GameCameraControllerUtil::GotoMyPlayer(CameraSeconds);
    co_await NextFrame();
}

void GameSugorokuPartShotDice::OnDecide(const std::vector<int>&) {
    // The selection state is entered only if the mover has a choice to offer; otherwise the turn
    // goes straight on to the friends' move.
    Turn().SetState(Turn().PlayerMoveController()->HasChoice() ? State::SelectGrid : State::FriendMoveInit);
}

Routine GameSugorokuPartSelectGrid::ExecuteUpdater() {
    co_await Seconds(PauseSeconds);
    BoardCamera().ZoomToTarget(ChoiceZoom, CameraSeconds);
    TutorialManager::Instance()->CheckAndPlayTutorial(TutorialDefs::TimingType::DecideDice, false);
    co_await NextFrame();
}

void GameSugorokuPartSelectGrid::OnSelectGrid(GridPanel* panel, float) {
    SoundUtil::PlaySE("SE_decide_grid");
    TutorialManager::Instance()->CheckTapAndStopTutorial(TutorialDefs::TapTiming::SelectGrid);
    // A panel that the mover does not accept leaves the turn in this state, waiting for another
    // tap.
    if (Turn().PlayerMoveController()->SetSelectedPanel(panel)) Turn().NextState(State::SelectGrid);
}

Routine GameSugorokuPartPlayerMove::ExecuteUpdater() {
    co_await Turn().PlayerMoveController()->ExecuteUpdater();
    // Friends may still be walking when the player has stopped. Checking the list before they
    // finish would miss late arrivals.
    co_await Until([] { return FriendPlayerController::Instance()->IsMoveEnd(); });
    if (!m_arrivedFriend.empty()) co_await PlayFriendArrivedAll();
}

void GameSugorokuPartPlayerMove::OnFriendArrivedMultiDist(Ref<CharacterPieceBase> character, App::Vector2i pos) {
    m_arrivedFriend.push_back({std::move(character), pos});
}

Routine GameSugorokuPartPlayerMove::PlayFriendArrivedAll() {
    // The list is emptied before the first wait, so an arrival reported during playback goes into
    // a fresh list and cannot disturb this loop.
    for (FriendArrivedData arrival : std::exchange(m_arrivedFriend, {})) {
        co_await FriendArrived(std::move(arrival));
    }
    co_await LookAtMyPlayer(PauseSeconds);
}

Routine GameSugorokuPartPlayerMove::FriendArrived(FriendArrivedData data) {
    if (!data.m_characterPiece) co_return;
    const Guard balloonAside = MakeWayForCheer(data.m_panelPos);
    co_await LookAtCell(data.m_panelPos, PauseSeconds);
    // Checked again because the piece may have gone while the camera was travelling.
    if (data.m_characterPiece) data.m_characterPiece->ChangeAnimation(MotionType::Happy);
    co_await Seconds(CheerSeconds);
}

Routine GameSugorokuPartPlayerExtMove::ExecuteUpdater() {
    BoardCamera().ZoomToTarget(ChoiceZoom, CameraSeconds);
    co_await NextFrame();
    co_await While(Turn().PlayerMoveController()->IsMoveing);
}

void GameSugorokuPartPlayerExtMove::OnSelectGrid(GridPanel* panel, float) {
    SoundUtil::PlaySE("SE_decide_grid");
    const auto mover = Turn().PlayerMoveController();
    // The walk runs as a task of the scene here, without a change of the turn's state as in
    // GameSugorokuPartSelectGrid.
    if (mover->SetSelectedPanel(panel)) BoardScene().PushTask(mover->ExecuteUpdater());
}
