// The turn loop of GameSugorokuPartController.
#include "board/turn/GameSugorokuPartController.h"

#include "app/tutorial/TutorialManager.h"
#include "app/tutorial/TutorialTapMaskManager.h"
#include "board/items/BoardItemManager.h"
#include "board/pieces/FriendPlayerController.h"
#include "board/pieces/MapCharacterController.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPlayerRouteMoveController.h"
#include "board/turn/calls/MultiGoalCalls.h"
#include "board/turn/calls/NetworkRequestTurnEnd.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "missions/MissionManager.h"
#include "ui/screens/MenuSysManager.h"

using TutorialDefs::TimingType;

namespace {

constexpr float ZoomBackSeconds = 1;

void BlockTutorialTaps() {
    const auto mask = MenuSysManager::Instance()->GetTutorialTapMask();
    if (mask && TutorialManager::Instance()->IsNowEnableTutorial()) mask->DisableTapAll();
}

Routine ReportTurnEnd() {
    UserBoardData& board = MyBoard();
    MyData().CacheDiceValues({});
    board.SetPrevStateFromNowState();
    // Only the first new destination is reported, with 0 for none: {12, 40} sends 12.
    const std::vector<int> newStations = board.PullNewDistinations();
    co_await Call<NetworkRequestTurnEnd>(App::ToMapId(board.Position), App::ToMapId(board.MovedPosition()),
                                         newStations.empty() ? 0 : newStations.front());
}

} // namespace

// A state's task runs on top of this one, so the loop sees that state only after its task has ended.
Routine GameSugorokuPartController::ExecuteUpdater() {
    if (!BoardScene().IsNowMyMap()) co_return;
    Ready();
    co_await NextFrame();
    // The state can change during the frame above. ABUpdate must be kept, since Ready would start
    // a turn when only the title is left.
    if (m_State != State::ABUpdate) SetState(State::Ready);
    for (;;) {
        co_await RunState();
        co_await NextFrame();
    }
}

// Does the loop's own share of the current state. NextState is given the state to leave, so a
// change made meanwhile, during a wait or by a listener, is not overwritten. States that fall to
// the default, such as WaitDice and SelectGrid, have to be left by something other than this loop.
Routine GameSugorokuPartController::RunState() {
    switch (m_State) {
    case State::Ready: co_await StartTurn(); break;
    case State::FriendMoveInit:
        FriendPlayerController::Instance()->MoveStartInit();
        BoardMessage::ToPieces(&IMoveFriendEvent::OnFriendMove);
        NextState(State::FriendMoveInit);
        break;
    case State::PlayerMove:
        // The count is zeroed as it is read, so a stored 3 offers one extra walk of three steps
        // and the next pass offers none.
        if (m_ExtMoveCount > 0) m_PlayerMoveController->MoveSet(std::exchange(m_ExtMoveCount, 0));
        NextState(State::PlayerMove);
        break;
    case State::PlayerExtMove:
        BoardCamera().ResetZoomToSaved(ZoomBackSeconds);
        NextState(State::PlayerExtMove);
        break;
    case State::PlayerMoveEnd:
        co_await CueTutorial(TimingType::RosamelCheck);
        BoardMessage::ToPieces(&IMoveEndFriendEvent::OnFriendMoveEnd);
        NextState(State::PlayerMoveEnd);
        break;
    case State::NPCMoving:
        // The state comes first, so that a rival with nowhere to go can report the end of its move at once.
        NextState(State::NPCMoving);
        if (RosamelController::Instance()->IsActive()) BoardMessage::ToPieces(&IMoveNPCEvent::OnNPCMove);
        break;
    case State::NPCMoveEnd:
        // Checked again on each pass. While the rival is active the loop leaves the state alone,
        // and the end of the rival's move has to change it.
        if (!RosamelController::Instance()->IsActive()) NextState(State::NPCMoveEnd);
        break;
    case State::TurnEnd: co_await EndTurn(); break;
    default: break;
    }
}

Routine GameSugorokuPartController::StartTurn() {
    BlockTutorialTaps();
    Ready();
    MissionManager::Instance()->OpenCheck();
    co_await While([] { return MissionManager::Instance()->IsMissionRegisting(); });
    co_await While([] { return SystemFade().BaseColor().a > 0; });

    co_await MyProfile().GerLoginBonusFlow();
    MyProfile().m_IsNowLogin = false;
    co_await CueTutorial(TimingType::TurnStart);
    // Started without being awaited: the turn gives it one frame and then goes on, however long
    // the creation takes.
    StartRoutine(MapCharacterController::Instance()->CheckAndCreateMapCharacter());
    co_await NextFrame();

    // The waits above leave time for the state to be changed elsewhere. Going on would pull the
    // turn back to the dice.
    if (m_State != State::Ready) co_return;
    SetState(std::exchange(RequestNewDistinationInfo, false) ? State::DistinationInfo : State::WaitDice);
    SurveyPieces();
}

void GameSugorokuPartController::SurveyPieces() {
    // This wipes all reports, so it has to come before the pieces are asked for their positions.
    m_Meetings.BeginTurn();
    BoardMessage::ToPieces(&IMoveMapCharacterEvent::OnMapCharacterMove);
    RosamelController& rival = *RosamelController::Instance();
    // Without a report the rival has no record, and InvestigateTouchRosamelPosition finds no
    // meeting.
    if (rival.IsOnBoardRosamelWithinArrival()) rival.ReportRosamelMapPosition();
    FriendPlayerController::Instance()->UpdateFriendListByTurn();
}

Routine GameSugorokuPartController::EndTurn() {
    co_await ReportTurnEnd();
    BoardItemManager::Instance()->UpdateItem();
    MyBoard().AddNumTurnToDistination();
    FriendPlayerController::Instance()->OnTurnEnd();
    co_await RosamelController::Instance()->ReadAgainIfUnread();
    RosamelController::Instance()->OnTurnEnd();
    MapCharacterController::Instance()->OnTurnEnd();
    co_await RefreshMultiDistination();

    // Saved only after the items, the turn count and the destinations have been brought up to date
    // for the next turn.
    MyData().SaveData();
    MissionManager::Instance()->AchievementCheck();
    co_await CueTutorial(TimingType::EndTurn, true);
    m_Meetings.EndTurn();
    NextState(State::TurnEnd);
    Hud().UpdateDataDisplay();
    // Comes after NextState, so this turn makes no further change of state once the way to the
    // title is open.
    ABUpdateCheckAndInfo();
}

Routine GameSugorokuPartController::RefreshMultiDistination() {
    UserBoardData& board = MyBoard();
    if (board.MultiDistinationsServerState != board.IsNowOpenMultiDistination()) {
        co_await Call<NetworkRequestMultiGoalNowInformation>();
    }
    CheckDeleteMultiDistination();
    CheckNewMultiDistination();

    // One event can follow another directly. The server state and the clock then both say open, so
    // the comparison above sees no difference, and only the goal time shows that the event is a
    // new one.
    const bool isAnotherEvent = board.IsNowOpenMultiDistination() && !board.IsGoalTimeCorrect();
    if (!board.MultiDistinationsServerState || !isAnotherEvent) co_return;
    // The old cities go before the answer updates the board's event, and the new ones are set from
    // it afterwards.
    ForceDeleteMultiDistination();
    co_await Call<NetworkRequestMultiGoalNowInformation>();
    ForceNewMultiDistination();
}
