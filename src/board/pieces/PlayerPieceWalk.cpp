// The player's walk, and whom it meets.
#include "board/pieces/PlayerPiece.h"

#include "board/pieces/FriendPlayerController.h"
#include "board/pieces/MapCharacterController.h"
#include "board/pieces/PieceCalls.h"
#include "board/pieces/PieceEffects.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanel.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/grid/GridEvent.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "foundation/sound/SoundUtil.h"
#include "missions/MissionManager.h"
#include "social/FriendCrossDialog.h"
#include "ui/screens/Dialogs.h"

namespace {

using FriendState = FriendPlayerController::FriendStateFlag;

constexpr float SetOffSeconds = 0.4f;
constexpr int WalkSounds = 6;
constexpr int FriendPoints = 20;
constexpr int StrangerPoints = 5;

// The points go to the profile and to the mission count alike; changing one alone would let the
// two disagree.
void RewardCrossing(int points) {
    MyProfile().AddFriendPoint(points);
    MissionManager::Instance()->AddCount_Get(MissionDefs::ItemType::FriendPoint, 0, points);
    SoundUtil::PlaySE("SE_friend_meet");
}

} // namespace

// Runs the player's part of a turn in a fixed order: report the route, find the meetings, walk,
// save the cell, land. Land must come after the save, so that the board data already holds the new
// cell when the panel's event is queued.
Routine PlayerPiece::PlayMoving(Route route, bool isForceStop) {
    MeetingRecords& meetings = Turn().Meetings();
    meetings.ReportPlayerRoute(route, Position);
    co_await LookAtMyPlayer(SetOffSeconds);
    // The friends report their routes before their own set-off pause, so the search for meetings
    // waits until this one is over.
    meetings.InvestigateCrossPositions();
    meetings.InvestigateTouchMapCharacterPositions();
    meetings.InvestigateTouchRosamelPosition();

    const WalkOutcome outcome = co_await Walk(std::move(route));
    SendNpcPassData(outcome.finalStep);
    MyBoard().SetMovedPosition(Position);
    MyBoard().Position = Position;
    Field().DeactiveRouteSelect();

    co_await Land(outcome, isForceStop);
    OnMoveEnd(*this, isForceStop);
    MotionSet(MotionType::Idle);
}

RoutineOf<PlayerPiece::WalkOutcome> PlayerPiece::Walk(Route route) {
    // Has to be held before the camera routine starts, since that routine runs only while the flag
    // is true.
    const Guard moving = Hold(m_NowMoving);
    // However the walk ends, no friend may be left waiting for a meeting.
    const Guard release = Finally([this] {
        LeftStepCount = 0;
        Turn().Meetings().SetForceStopAllCharacterMoving(false);
        Turn().Meetings().SetForceStopAllCharacterMovingRosamel(false);
    });
    StartRoutine(FollowCameraToPlayer());

    WalkOutcome outcome;
    // The counter is the outcome's own field, so it survives the loop. A full walk of 5 cells
    // leaves 5; a walk that the rival ends on the third cell leaves 2, as the break skips the
    // increment.
    for (int& step = outcome.finalStep; std::cmp_less(step, route.size()); ++step) {
        co_await MovePosition(route[step], m_MoveSpeed, 0);
        --LeftStepCount;
        // The first step plays SE_walk_1, and from the sixth on it stays at SE_walk_6.
        SoundUtil::PlaySE("SE_walk_" + std::to_string(std::min(step + 1, WalkSounds)));

        // MeetRosamel runs only if the records have a meeting at this step. When it returns false,
        // the same step goes on to the characters and the crossings.
        if (Turn().Meetings().IsRosamelMeeting(step) && co_await MeetRosamel()) {
            const auto characters = MapCharacterController::Instance();
            outcome.isRosamelTouch = true;
            outcome.isMapCharacterTouch = characters->IsMapCharacterOnPosition(Position);
            // The break below skips the usual character check, so a character on this cell has to
            // be met here.
            if (outcome.isMapCharacterTouch) co_await characters->SearchAndPlayMapCharacterActionForRosamel(Position);
            RosamelController::Instance()->SetPlayerCurrentPosition(Position);
            break;
        }
        if (Turn().Meetings().IsMapCharacterMeeting(step)) {
            co_await PlayMapCharacterActionFlow(step);
            outcome.isMapCharacterTouch = true;
        }
        co_await GreetCrossings(step);
    }
    co_return outcome;
}

RoutineOf<bool> PlayerPiece::MeetRosamel() {
    MotionSet(MotionType::Idle);
    co_await RosamelController::Instance()->ExecuteEvent(true, m_Direction);
    // Friends that were held for the rival may walk on, whether or not the player does.
    Turn().Meetings().SetForceStopAllCharacterMovingRosamel(false);
    // Read only after the event has run; spent badges let the walk continue.
    co_return !Turn().Meetings().IsUseRosamelBadge();
}

Routine PlayerPiece::PlayMapCharacterActionFlow(int step) {
    MotionSet(MotionType::Idle);
    for (const int id : Turn().Meetings().MapCharactersTouchedAt(step)) {
        co_await MapCharacterController::Instance()->PlayTouchActionOf(id);
    }
    // Friends are released only after all the characters of this step have had their turn.
    Turn().Meetings().SetForceStopAllCharacterMoving(false);
}

Routine PlayerPiece::GreetCrossings(int step) {
    // A copy, since the history may change while a balloon is open.
    const auto crossings = Turn().Meetings().GetCrossHistory();
    for (const auto& crossing : crossings) {
        if (!crossing.IsPlayerCross(step)) continue;
        const FriendState state = FriendPlayerController::Instance()->GetFriendStateFlag(crossing.UserID);
        // The effect plays beside the rest and is not waited for. It appears for any state but
        // None, while points and a balloon are given only for Friend and NotFriend.
        if (state != FriendState::None) StartRoutine(OpenFriendCrossEffect());
        if (state != FriendState::Friend && state != FriendState::NotFriend) continue;
        MotionSet(MotionType::FriendCross);
        RewardCrossing(state == FriendState::Friend ? FriendPoints : StrangerPoints);
        co_await OpenFriendCrossDialog(state);
    }
}

// The walk goes on once the balloon has closed.
Routine PlayerPiece::OpenFriendCrossDialog(FriendState flag) {
    // The same choice as for the reward, so the balloon shows what was given: 20 for a friend, 5
    // for a stranger.
    const int points = flag == FriendState::Friend ? FriendPoints : flag == FriendState::NotFriend ? StrangerPoints : 0;
    const FriendCrossDialog::OpenParameter balloon{
        .TargetPos2DCallback = [] { return GameCameraControllerUtil::GetPlayerScreenPosition(); },
        .ItemValue = points,
    };
    co_await ShowDialog(MenuDialogId::FriendCross, DialogParameter::With(balloon), false);
}

Routine PlayerPiece::OpenFriendCrossEffect() {
    return PlayPieceEffect(m_FriendContactEffect, GetObject());
}

void PlayerPiece::SendNpcPassData(int finalStep) {
    std::vector<std::string> passed;
    for (const auto& crossing : Turn().Meetings().GetCrossHistory()) {
        const bool isNew = std::ranges::count(passed, crossing.UserID) == 0;
        // Someone crossed twice is sent once. If the rival ended the walk with finalStep at 2,
        // crossings at steps 0 to 2 count, so the cell of that last meeting is included.
        if (crossing.PlayerStep <= finalStep && isNew) passed.push_back(crossing.UserID);
    }
    // With nobody passed there is no call, and the walk does not wait for an answer.
    if (!passed.empty()) CallAndForget<NetworkRequestNpcPass>(passed);
}

// Picks how the landing panel's event runs. A forced stop without the rival runs the trap form.
// The destination station is celebrated first, even if the rival ended the walk there. On other
// panels a walk ended by the rival queues the event only if a character was met on that cell too.
Routine PlayerPiece::Land(WalkOutcome outcome, bool isForceStop) {
    GridPanel* panel = GetGridPanel();
    if (!panel->gridEvent()) co_return;
    if (isForceStop && !outcome.isRosamelTouch) {
        BoardScene().PushTask(panel->gridEvent()->ExecuteTrap());
    } else if (IsDestinationStation(*panel)) {
        co_await Celebrate();
        BoardScene().PushTask(panel->gridEvent()->Execute());
    } else if (!outcome.isRosamelTouch || outcome.isMapCharacterTouch) {
        BoardScene().PushTask(panel->gridEvent()->Execute());
    }
    co_await NextFrame();
}

// Runs beside the walk, and ends when the guard in Walk or a warp move clears the flag.
Routine PlayerPiece::FollowCameraToPlayer() {
    while (m_NowMoving) {
        GameCameraControllerUtil::SetCameraToMyPlayer();
        co_await NextFrame();
    }
}
