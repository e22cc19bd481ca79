/*
 * Dresses the player's own piece and moves it without a walk, by a jump or by placing it directly.
 * A jump lifts the body, changes the cell while it is up and lowers it again, then deals with the
 * landing much as a walk does. The jump also updates the saved cell, whereas the warp move changes
 * only the piece and its walking state.
 */
#include "board/pieces/PlayerPiece.h"

#include "board/pieces/MapCharacterController.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanel.h"
#include "board/turn/BoardStage.h"
#include "board/turn/grid/GridEvent.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Describe.h"
#include "outfits/AvatarCordeSelector.h"

DESCRIBE(PlayerPiece, AvatarPiece) {
    OPTIONAL_FIELD(m_FriendContactEffect);
}

namespace {

/// Of each part of a jump: the rise, the camera's move and the fall.
constexpr float JumpSeconds = 0.4f;

} // namespace

void PlayerPiece::Initialize(const GridPanel& panel) {
    CharacterType = Type::MyPlayer;
    AvatarPiece::Initialize(panel);
    const UserProfileData& profile = MyProfile();
    cordeSelector()->Initialize(profile.AvatarWearGet(profile.m_SelectedWear), profile.AvatarWearDefaultGet());
}

Routine PlayerPiece::PlayerJump(MasterData::GridType targetType) {
    GridPanel* target = Field().FindNearPanel(Position.x, Position.y, targetType, true);
    if (!target) co_return;
    // PlayerJumpWait stays true until this routine ends, landing included. When no panel was
    // found, the flag is never raised.
    const Guard jumping = Hold(m_ExecuteJump);
    // Remembered before the rise, because the fall has to bring the body back to exactly this
    // height.
    const float ground = m_Body->LocalPosition().y;
    co_await MoveBodyTo(BoardCamera().GetScreen2World(0, Service<Screen>().Size().y / 2).y);
    PlaceOn(target->Cell());
    MyBoard().Position = Position;
    co_await LookAtMyPlayer(JumpSeconds);
    co_await MoveBodyTo(ground);

    RosamelController::Instance()->SetPlayerCurrentPosition(Position);
    if (target->gridEvent()) {
        // Characters on the panel are met before the station is celebrated, and the panel's event
        // is queued last.
        co_await MapCharacterController::Instance()->SearchAndPlayMapCharacterActionForWarp(target);
        if (IsDestinationStation(*target)) co_await Celebrate();
        BoardScene().PushTask(target->gridEvent()->Execute());
    }
    co_await NextFrame();
    MotionSet(MotionType::Idle);
}

void PlayerPiece::PlayerForceMoveForWarp(App::Vector2i cell) {
    PlaceOn(cell);
    // This also ends the loop in FollowCameraToPlayer.
    m_NowMoving = false;
    LeftStepCount = 0;
}

void PlayerPiece::PlayerForceMoveForDebug(const GridPanel&) {}

Routine PlayerPiece::Celebrate() {
    co_await PlayMotion(MotionType::Happy);
    co_await RosamelController::Instance()->ForceExit(false);
}

Routine PlayerPiece::MoveBodyTo(float height) {
    const Vec3 from = m_Body->LocalPosition();
    for (float time = 0; time < JumpSeconds;) {
        // Time is added before the body moves, so the last pass reaches a share of at least 1 and
        // the body does not stop short. Frames of 0.2 seconds give 0.5 and then 1.
        time += Time::Delta();
        m_Body->SetLocalPosition({from.x, Lerp(from.y, height, time / JumpSeconds), from.z});
        co_await NextFrame();
    }
}
