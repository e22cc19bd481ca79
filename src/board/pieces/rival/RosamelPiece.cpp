/*
 * Acts out the rival's stay on the board: arrival, chase, farewell and the reports of each to the
 * server. Initialize comes first, as it attaches the body that the later scenes show, hide and
 * animate. On the rival's move, OnNPCMove gets its cells from RosamelController and PlayMoving
 * walks them, ending either in a contact or in a look back at the player. OnMoveEnd then hands
 * control back to the controller. m_Phase tells these steps how far the stay has come, and the
 * controller, not the piece, destroys the object.
 */
#include "board/pieces/rival/RosamelPiece.h"

#include "app/tutorial/TutorialManager.h"
#include "board/pieces/PieceEffects.h"
#include "board/pieces/rival/RosamelCalls.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/pieces/rival/RosamelRules.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/GridPanel.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/grid/GridEvent.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/sound/SoundUtil.h"
#include "ui/hud/TalkCharacterManager.h"

DESCRIBE(RosamelPiece, Component) {
    FIELD(m_EffectTemplate);
}

using namespace RosamelRules;

namespace {

constexpr float BeatSeconds = 0.4f;
constexpr float SmokeSeconds = 1;
constexpr float VanishSeconds = 0.3f;

Routine Talk(int messageId) {
    // An id of 0 or less means that there is nothing to say.
    if (messageId > 0) co_await TalkCharacterManager::Instance()->PlayCharacterMessageContinuous(messageId);
}

/// Lets the tutorial speak in the rival's place, and tells whether it did.
RoutineOf<bool> PlayTutorialStep(TutorialDefs::TimingType timing) {
    if (!TutorialManager::Instance()->CheckAndPlayTutorial(timing, false)) co_return false;
    co_await While([] { return TutorialManager::Instance()->IsNowPlayTutorial(); });
    co_return true;
}

} // namespace

void RosamelPiece::Initialize(const GridPanel& panel) {
    CharacterType = Type::Rosamel;
    const Ref<Object> model = FindTemplate("NPC" + std::to_string(CharacterId));
    if (!model) return;
    AttachBody(model, GetObject());
    // A record means that the rival was already out: he stands on the recorded cell, whatever
    // panel was passed, and goes straight to the move phase without an arrival.
    if (const auto record = MyBoard().GetNpcData(CharacterId)) {
        PlaceOn(record->Position);
        m_Phase = Phase::move;
        return;
    }

    PlaceOn(panel.Cell());
    // Hidden until ArrivalAnimation shows it, once the smoke has had its second.
    m_Body->SetActive(false);
    // OnNPCMove needs this record; without it the rival's move would end before he took a step.
    MyBoard().AddNpcData(Position, CharacterId);
    MyData().SaveData();
    BoardScene().PushTask(ArrivalAnimation());
    Turn().Meetings().ReportRosamelState(Position);
}

// The board is left as locked as it was: at the end of a turn, it is the next turn that unlocks it.
Routine RosamelPiece::ArrivalAnimation() {
    const bool isWaitingForRoll = Turn().state() == GameSugorokuPartController::State::WaitDice;
    const Guard lock = isWaitingForRoll ? LockBoard() : Guard();
    co_await Call<NetworkRequestRosamelAppear>(App::ToMapId(Position));
    co_await LookAtMe();
    SoundUtil::PlaySE("SE_Rosamel_start");
    StartRoutine(PlayPieceEffect(m_EffectTemplate, GetObject()));
    co_await Seconds(SmokeSeconds);

    m_Body->SetActive(true);
    co_await Gesture(MotionType::Laugh, "SE_Rosamel_laugh");
    // Chosen with the count as it was before this arrival, so a count of 0 picks the line for the
    // first one; it goes up at the end of the scene.
    co_await Talk(SelectRosamelAppearMessageId(MyProfile().m_RosamelAppearCount));
    if (!TutorialManager::Instance()->IsNowEnableTutorial()) co_await LookAtMyPlayer(BeatSeconds);
    ++MyProfile().m_RosamelAppearCount;
}

void RosamelPiece::OnNPCMove() {
    RosamelController& controller = *RosamelController::Instance();
    // With no record there is nothing to chase with, so the move ends at once and the turn can go
    // on.
    if (!MyBoard().GetNpcData(CharacterId)) return OnMoveEnd(*this, false);
    if (controller.SetRosamelRoute()) {
        // ChaseCells gives the most he may walk, from his turns on the board and the player's
        // level; the controller cuts the list short at the player's cell.
        GoToRoute(controller.DequeueRouteData(ChaseCells(controller.npcLeftTurn(), MyProfile().m_UserLevel)), false);
    } else {
        // Run by the controller and not by this piece, because ForceExit finishes by destroying
        // the piece's object.
        controller.StartRoutine(controller.ForceExit(true));
    }
}

Routine RosamelPiece::PlayMoving(Route route, bool isForceStop) {
    co_await LookAtMe();
    // A restored rival starts in the move phase, so this tutorial step is passed over for him.
    if (m_Phase == Phase::arrival) co_await PlayTutorialStep(TutorialDefs::TimingType::RosamelAppear);
    m_Phase = Phase::move;
    {
        const auto steps = SoundControl::SoundManager::Instance()->SePlay("SE_Rosamel_walk", true);
        const RoutineHandle camera = StartRoutine(FollowWithCamera());
        // FollowWithCamera loops without end, so something has to stop it. The guard does so as
        // the block closes, together with the footsteps, before the idle pose and the server call.
        const Guard stop = Finally([steps, camera] {
            camera.Stop();
            steps->Stop();
        });
        for (const App::Vector2i cell : route) {
            co_await MovePosition(cell, m_MoveSpeed, 0);
        }
    }
    MotionSet(MotionType::Idle);
    co_await Call<NetworkRequestRosamelMove>(App::ToMapId(Position));
    // The record follows the walk, so that a piece rebuilt from it would stand on the new cell.
    if (const auto record = MyBoard().GetNpcData(CharacterId)) record->Position = Position;
    if (const auto event = GetGridPanel()->gridEvent()) BoardScene().PushTask(event->ExecuteNPC(this));
    co_await NextFrame();

    m_Phase = Phase::wait;
    if (Position == Turn().PlayerPosition()) {
        // The direction is reversed so that those knocked over face the way he came from: a walk
        // along (1, 0) turns them to (-1, 0).
        co_await PlayContact(false, -m_Direction);
        // PlayContact has already played the exit, so only the clearing up remains.
        RosamelController::Instance()->ResetRouteData();
    } else {
        co_await LookAtMyPlayer(BeatSeconds);
    }
    OnMoveEnd(*this, isForceStop);
}

// After a badge or a collision the caller has already played the scene that explains the exit, so
// only goal and leave get a farewell here. The sad gesture is for those two outside the tutorial;
// the other cases laugh.
Routine RosamelPiece::PlayExit(ReturnPattern returnPattern) {
    ExitPhase();
    const bool isForced = returnPattern == ReturnPattern::goal || returnPattern == ReturnPattern::leave;
    if (isForced) co_await TakeLeave(returnPattern == ReturnPattern::leave);
    if (isForced && !TutorialManager::Instance()->IsNowEnableTutorial()) {
        co_await Gesture(MotionType::Sad, "SE_Rosamel_dis");
    } else {
        co_await Gesture(MotionType::Laugh, "SE_Rosamel_laugh");
    }
    co_await Seconds(BeatSeconds);

    const RoutineHandle smoke = StartRoutine(PlayPieceEffect(m_EffectTemplate, GetObject()));
    co_await Seconds(VanishSeconds);
    // The body goes 0.3 seconds into the smoke, which hides the moment; the smoke is then allowed
    // to finish.
    m_Body->SetActive(false);
    co_await smoke;
    co_await LookAtMyPlayer(BeatSeconds);
    // Those knocked over get up only once the camera has turned back to the player.
    PlayRecover();
    // The enumerator's number is what the server receives, so renumbering ReturnPattern would
    // change the meaning of the report.
    co_await Call<NetworkRequestRosamelReturn>(static_cast<int>(returnPattern));
}

Routine RosamelPiece::TakeLeave(bool isFarAway) {
    co_await LookAtMe();
    // When the tutorial speaks instead, the return count stays as it is.
    if (co_await PlayTutorialStep(TutorialDefs::TimingType::RosamelReturn)) co_return;
    // Only the ordinary return advances the count, which is used first and raised afterwards.
    co_await Talk(isFarAway ? SelectRosamelFarAwayMessageId()
                            : SelectRosamelReturnMessageId(MyProfile().m_RosamelReturnCount++));
}

Routine RosamelPiece::BadgeEventExecute() {
    co_await Talk(SelectRosamelBadgeMessageId(MyProfile().m_RosamelBadgeCount++));
    TalkCharacterManager::Instance()->DestroyCharacter();
    Turn().Meetings().ReportRosamelUseBadge();
    // PlayContact has read the flag by now, so it can be cleared for the next meeting.
    m_IsUsedBadge = false;
}

// Walking is a pair of switches and the gestures are triggers. Any motion but Walk turns both
// switches off, which is all that Idle does.
void RosamelPiece::MotionSet(MotionType motion) {
    if (!m_Animator) return;
    m_Animator->SetBool("Walk_R", motion == MotionType::Walk && FacesRight());
    m_Animator->SetBool("Walk_L", motion == MotionType::Walk && !FacesRight());
    if (motion == MotionType::Happy || motion == MotionType::Sad || motion == MotionType::Laugh) {
        // The trigger is found by the enumerator's name, so renaming Happy, Sad or Laugh would
        // break the link to the animator.
        m_Animator->SetTrigger(EnumName(motion));
    }
}

Routine RosamelPiece::LookAtMe() {
    return LookAtCell(Position, BeatSeconds);
}

// Never returns by itself; whoever starts it must keep the handle and stop it.
Routine RosamelPiece::FollowWithCamera() {
    for (;;) {
        const Vec3 point = GetObject().LocalPosition();
        BoardCamera().SetCamera(point.x, point.y, 0);
        co_await NextFrame();
    }
}

Routine RosamelPiece::Gesture(MotionType motion, std::string cue) {
    SoundUtil::PlaySE(cue);
    co_await PlayMotion(motion);
}
