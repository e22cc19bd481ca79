/*
 * Plays the use of an item and of a warp. Both lock the board and show the item effect; an
 * ordinary item then brings the dice out and releases the lock, while a warp spends a move, flies
 * the piece to the chosen station and ends the turn. The flight is a rise, an unseen change of
 * cell at full height, and a fall.
 */
#include "board/turn/states/WaitDiceFlows.h"

#include "board/items/BoardItemManager.h"
#include "board/items/ItemUseEffect.h"
#include "board/pieces/PlayerPiece.h"
#include "board/pieces/rival/RosamelController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/dice/DiceCalls.h"
#include "board/turn/hud/GameMenuController.h"
#include "board/turn/hud/PhaseController.h"
#include "data/user/UserBoardData.h"
#include "foundation/sound/SoundUtil.h"

namespace {

constexpr float PauseSeconds = 0.5f;
constexpr float TurnToPlayerSeconds = 0.2f;
constexpr float TravelSeconds = 0.4f;
constexpr float GlideSeconds = 1;
/// How far above the ground the piece flies, in map units.
constexpr float FlightHeight = 50;
constexpr float RiseRate = 2;
constexpr float FallRate = 9;

Routine PlayItemEffect() {
    MyPiece()->ChangeAnimation(MotionType::Happy);
    const auto effect = ItemUseEffect::Create(GameCameraControllerUtil::GetPlayerScreenPosition(), Hud().MyItemPos2D);
    // Create may yield no effect, and then the flow goes on at once.
    if (effect) co_await effect->ExecuteUpdater();
}

/// Each frame covers `rate` times the frame's time of the distance that is left.
Routine GlideTo(float height, float rate) {
    for (float left = GlideSeconds; left > 0; left -= Time::Delta()) {
        Object& piece = MyPiece()->GetObject();
        Vec3 position = piece.LocalPosition();
        // At 0.02 seconds a frame, a rate of 2 covers 4% of the rest each time, so about 13% is
        // left after a second. A rate of 9 covers 18% and leaves next to nothing.
        position.y = Lerp(position.y, height, rate * Time::Delta());
        piece.SetLocalPosition(position);
        co_await NextFrame();
    }
}

Routine FlyTo(App::Vector2i cell) {
    co_await Seconds(PauseSeconds);
    SoundUtil::PlaySE("SE_warp");
    co_await GlideTo(MyPiece()->GetObject().LocalPosition().y + FlightHeight, RiseRate);

    // The board data and the rival's controller learn of the new cell while the piece is in the
    // air, before the camera travels there.
    MyBoard().Position = cell;
    RosamelController::Instance()->SetPlayerCurrentPosition(cell);
    const Vec3 ground = CharacterPieceBase::StandingPoint(cell);
    // Sets the full height over the new cell, because the rise stops short: about 43 of the 50
    // units after one second.
    MyPiece()->GetObject().SetLocalPosition(ground + Vec3(0, FlightHeight, 0));
    co_await LookAtCell(cell, TravelSeconds);

    SoundUtil::PlaySE("SE_walk_6");
    co_await GlideTo(ground.y, FallRate);
    // Comes after the fall, so the piece takes up its new cell once it is down.
    MyPiece()->PlayerForceMoveForWarp(cell);
}

Routine SpendMoveOnWarp() {
    BoardItemManager::Instance()->HideDice();
    const Ref<PhaseController> footer = Hud().Phases();
    // The footer may be absent; the request is sent all the same, and only the stamina animation
    // is left out. The animation begins before the request and plays on after it.
    if (footer) footer->BeginStaminaFromWarp();
    // The item is spent by now, so the warp goes on whatever the answer is.
    co_await Call<NetworkRequestDiceUse>();
    if (footer) footer->ExpandStaminaFromWarp();
}

} // namespace

Routine ExecuteOnUseItem() {
    Guard lock = LockBoard();
    co_await Seconds(PauseSeconds);
    co_await PlayItemEffect();
    Hud().UpdateItemIcon();
    BoardItemManager::Instance()->ShowDice();
    // Released before the tutorial cue, which would otherwise run with the board still locked.
    lock.Release();
    co_await CueTutorial(TutorialDefs::TimingType::UseItem);
}

Routine ExecuteOnUseWarpItem(int cityId) {
    Guard lock = LockBoard();
    SoundUtil::PlaySE("SE_item_set");
    co_await PlayItemEffect();
    co_await LookAtMyPlayer(TurnToPlayerSeconds);
    co_await SpendMoveOnWarp();
    // Without a station the flight is skipped and the position stays as it was, but the move is
    // spent and the turn still ends.
    if (GridPanel* station = Field().SearchStationGrid(cityId)) co_await FlyTo(station->Cell());
    MyBoard().SetMovedPosition(MyBoard().Position);

    // The next turn unlocks the board.
    lock.Dismiss();
    Turn().SetState(GameSugorokuPartController::State::TurnEnd);
}
