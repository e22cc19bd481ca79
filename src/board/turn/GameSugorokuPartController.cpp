/*
 * Runs a turn as a state machine whose states are components on the controller's own object.
 * Initialize sets up the pieces and the camera, then adds the states disabled. SetState enables
 * the entered one and hands its routine to the scene as a task, and NextState moves on through the
 * enum, from TurnEnd back to Ready. Changes of destination are stored in the DistinationInfo
 * component, and a request flag is raised for them.
 */
#include "board/turn/GameSugorokuPartController.h"

#include "board/items/BoardItemManager.h"
#include "board/pieces/FriendPlayerController.h"
#include "board/pieces/PlayerPiece.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPlayerRouteMoveController.h"
#include "board/turn/dice/DiceShotManager.h"
#include "board/turn/hud/GameMenuController.h"
#include "board/turn/states/GameSugorokuPartDistinationInfo.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "data/user/OtherUserData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/Describe.h"
#include "ui/screens/Dialogs.h"
#include "ui/screens/MenuSysManager.h"

DESCRIBE(GameSugorokuPartController, Component) {
    FIELD(m_PlayerPieceObject);
}

namespace {

using State = GameSugorokuPartController::State;

bool AllowsScrolling(State state) {
    return state == State::WaitDice || state == State::SelectGrid || state == State::PlayerExtMove;
}

// Relies on the enumerators standing in turn order without gaps. ABUpdate is its own successor, so
// NextState cannot lead out of it.
State Successor(State state) {
    if (state == State::ABUpdate) return state;
    return state == State::TurnEnd ? State::Ready : static_cast<State>(static_cast<int>(state) + 1);
}

/// A position that is no cell of this map falls back on a station of the first region.
GridPanel* StartPanel() {
    if (GridPanel* stored = PanelAt(MyBoard().Position)) return stored;
    // Takes the first city in the region's list whose station is on this map.
    for (const auto* city : Master().GetMasterCityDataListFromRegion(AreaDefs::Region::Hokkaido)) {
        if (GridPanel* station = Field().SearchStationGrid(city->Id)) return station;
    }
    return {};
}

} // namespace

void GameSugorokuPartController::Initialize() {
    const bool isMyMap = BoardScene().IsNowMyMap();
    // The piece has to exist before the camera is set on it below. On another player's map there
    // is neither a piece nor a move controller.
    if (isMyMap) CreatePlayer();
    BoardCamera().Initialize();
    if (FriendPlayerController::isExist()) FriendPlayerController::Instance()->Initialize();
    if (isMyMap) {
        GameCameraControllerUtil::SetCameraToMyPlayer();
        if (RosamelController::isExist()) RosamelController::Instance()->Initialize();
    } else {
        LookAtVisitedPlayer();
    }
    CreateStateTask();
}

void GameSugorokuPartController::CreatePlayer() {
    const Ref<Object> piece = Instantiate(m_PlayerPieceObject, Field().FieldRoot());
    piece->SetName("MyPlayer");
    m_PlayerPiece = piece->Get<PlayerPiece>();
    m_PlayerPiece->Initialize(*StartPanel());
    // Written back because StartPanel may have chosen another cell than the stored one.
    MyBoard().Position = m_PlayerPiece->Position;

    m_PlayerMoveController = GetObject().Add<GameSugorokuPlayerRouteMoveController>();
    m_PlayerMoveController->Initialize(m_PlayerPiece);
}

void GameSugorokuPartController::LookAtVisitedPlayer() {
    const auto visited = BoardScene().GetNowUserData();
    // The visited player's board gives the cell to look at. If that data is not there, the camera
    // is aimed by user id instead.
    if (visited) {
        GameCameraControllerUtil::SetCameraToGrid(visited->Board().Position.x, visited->Board().Position.y);
    } else {
        GameCameraControllerUtil::SetCameraToTargetPlayer(BoardScene().NowLoadedUserId());
    }
}

void GameSugorokuPartController::CreateStateTask() {
    for (int value = 0; value <= static_cast<int>(State::ABUpdate); ++value) {
        const auto state = static_cast<State>(value);
        // The component's name is built from the enumerator, so renaming a state or its class
        // alone breaks the link. A state without a component keeps an empty slot, and SetState
        // then only records it.
        const Ref<Component> component = GetObject().Add("GameSugorokuPart" + EnumName(state));
        if (!component) continue;
        // Disabled until SetState enters the state, since an enabled component would receive
        // messages meant for other states.
        component->SetEnabled(false);
        m_StateTaskArray[value] = {component.As<IGameSceneTask>(), component};
    }
}

// The old state is disabled before the new one is enabled, so the two never hear messages
// together. m_State changes in between, so the entering state already finds itself current.
// Entering the current state again pushes its task once more.
void GameSugorokuPartController::SetState(State state) {
    if (const auto& leaving = m_StateTaskArray[static_cast<int>(m_State)].Behavior) leaving->SetEnabled(false);
    // The camera is told only when the permission changes: going from WaitDice to SelectGrid, both
    // of which allow scrolling, makes no call.
    if (AllowsScrolling(state) != AllowsScrolling(m_State)) BoardCamera().SetScrollEnable(AllowsScrolling(state));
    m_State = state;
    const StateTaskArray& entering = m_StateTaskArray[static_cast<int>(state)];
    if (entering.Behavior) {
        entering.Behavior->SetEnabled(true);
        BoardScene().PushTask(entering.StateTask->ExecuteUpdater());
    }
    if (DiceShotManager::isExist()) DiceShotManager::Instance()->SetDiceWaitState(state == State::WaitDice);
}

// Ignores a state that is no longer current. If ABUpdate has cut in, a routine still finishing its
// own state cannot pull the turn back into the cycle.
void GameSugorokuPartController::NextState(State myState) {
    if (m_State == myState) SetState(Successor(myState));
}

void GameSugorokuPartController::Ready() {
    if (BoardItemManager::isExist()) BoardItemManager::Instance()->ShowDice();
    if (!GameMenuController::isExist()) return;
    Hud().UpdateItemIcon();
    Hud().SetActivePlayerMarker(true);
}

// There is no move controller on another player's map, so the result there is a default Vector2i
// and not a real position.
App::Vector2i GameSugorokuPartController::PlayerPosition() const {
    return m_PlayerMoveController ? m_PlayerMoveController->GetPlayerPosition() : App::Vector2i();
}

Ref<GameSugorokuPartDistinationInfo> GameSugorokuPartController::DistinationInfo() const {
    return GetObject().Get<GameSugorokuPartDistinationInfo>();
}

// Raises the request even for an empty list, unlike the setters for multiple destinations, which
// return early when there is nothing to tell.
void GameSugorokuPartController::SetNewDistination(const std::vector<int>& newDist) {
    DistinationInfo()->SetNewDistination(newDist);
    RequestNewDistinationInfo = true;
}

void GameSugorokuPartController::SetMultiDestRemoveRequest(std::vector<int> removeMultiDest) {
    if (removeMultiDest.empty()) return;
    DistinationInfo()->SetMultidDeleteDistination(std::move(removeMultiDest));
    RequestNewDistinationInfo = true;
}

void GameSugorokuPartController::CheckNewMultiDistination() {
    SetMultiNewDistination(MyBoard().CheckAndOpenMultiDistination());
}

void GameSugorokuPartController::CheckDeleteMultiDistination() {
    SetMultiDestRemoveRequest(MyBoard().CheckAndCloseMultiDistination());
}

void GameSugorokuPartController::ForceNewMultiDistination() {
    SetMultiNewDistination(MyBoard().ForceGetOpenMultiDistination());
}

void GameSugorokuPartController::ForceDeleteMultiDistination() {
    SetMultiDestRemoveRequest(MyBoard().ForceGetCloseMultiDistination());
}

void GameSugorokuPartController::SetMultiNewDistination(std::vector<int> cities) {
    if (cities.empty()) return;
    DistinationInfo()->SetMultiNewDistination(std::move(cities));
    RequestNewDistinationInfo = true;
}

// Only the new city matters here. The count of turns to the destination starts afresh with it.
void GameSugorokuPartController::OnRenewDistination(int, int renewCity) {
    SetNewDistination({renewCity});
    MyBoard().ResetNumTurnToDistination();
}

// Hands the routine to the caller to await and leaves the request flag alone.
Routine GameSugorokuPartController::OnActDistinationInfoForAreaOpen(std::vector<int> distination) {
    return DistinationInfo()->OpenNewDestination(std::move(distination));
}

// True tells the caller that the turn must not go on. Once the state is ABUpdate this returns
// early, so repeated checks do not open the message again.
bool GameSugorokuPartController::ABUpdateCheckAndInfo() {
    if (BoardScene().CheckInputBeyondTheBorder() || m_State == State::ABUpdate) return true;
    if (!MyData().IsAssetBundleUpdate()) return false;
    OpenMessage(HomeText(MasterTextHomeDefine::AB_UPDATE_TITLE), HomeText(MasterTextHomeDefine::AB_UPDATE_INFO),
                {this, [this](const DialogValue&) { TitleJump(); }});
    // Entered while the message is still open, which holds the turn here until its callback jumps
    // to the title.
    SetState(State::ABUpdate);
    return true;
}

void GameSugorokuPartController::TitleJump() {
    BoardScene().TitleJump();
}
