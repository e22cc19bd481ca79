/*
 * Runs the dice of a turn from their layout to the handover of their values. `InitializeDices`
 * builds them, the roll button then spins, cancels or throws them, and `Throw` sends the request
 * that spends the move while they fly. It waits for both the landings and the answer, removes the
 * dice, and either passes the values on or puts the turn back to waiting. The button's handlers do
 * nothing unless the wait state is set and dice exist.
 */
#include "board/turn/dice/DiceShotManager.h"

#include "app/tutorial/TutorialManager.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/turn/BoardStage.h"
#include "board/turn/GameSugorokuPartController.h"
#include "board/turn/dice/DiceCalls.h"
#include "board/turn/dice/DiceController.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserProfileData.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Template.h"
#include "engine/util/Format.h"
#include "foundation/DebugCommon.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/sound/SoundUtil.h"

DESCRIBE(DiceShotManager, Component) {
    FIELD(m_DiceObject);
    FIELD(OffsetParams);
}

namespace {

// The path of a die: where its two arcs and its roll end, the poses of the roll, and each segment's time and extra
// height.
constexpr DiceController::RollPositions RollPositionParam = {Vec3(-3.75f, 2, 0), Vec3(-6.75f, 4.15f, 0),
                                                             Vec3(-12, 9.5f, 0)};
constexpr DiceController::GroundRotations GroundRotationParam = {Vec3(315, 0, 0), Vec3(90, 0, 0), Vec3(315, 175, 180),
                                                                 Vec3(0, 175, 180)};
// In seconds: a die flies for 1.3 in all, after its own delay.
constexpr DiceController::SegmentValues GroundBoundTime = {0.4f, 0.4f, 0.5f};
// Without extra height, an arc's bulge comes from the climb between its two ends alone.
constexpr DiceController::SegmentValues GroundBoundHeight = {0, 0, 0};

// The button must be held this long before the spin starts, so a quick tap throws without the
// rolling sound and effect.
constexpr float HoldSeconds = 0.1f;
constexpr float ShowValueSeconds = 0.5f;
constexpr float SpinDegreesPerFrame = 45;
/// How far in front of their camera the dice are.
constexpr float DiceDistance = 20;

// Empties the reference before destroying, so a second call finds nothing to do.
void Remove(Ref<Object>& object) {
    if (const Ref<Object> removed = std::exchange(object, nullptr)) removed->Destroy();
}

} // namespace

void DiceShotManager::InitializeDices(int type, const std::vector<int>& values) {
    // Dice left from an earlier call are removed first, so calling again replaces them.
    OnDestroyDice();
    const size_t count = values.size();
    // Two dice use layout 1 and three use layout 2; any other count uses layout 0. `at` throws if
    // the layout is not there.
    const DiceOffsetParam& layout = OffsetParams.at(count == 2 || count == 3 ? count - 1 : 0);
    for (size_t index = 0; index < count; ++index) {
        const Vec3 offset = index < layout.Offset.size() ? layout.Offset[index] : Vec3(0);
        const Ref<Object> die = Instantiate(m_DiceObject, GetObject());
        die->SetLocalPosition(offset);
        die->SetLocalScale(Vec3(layout.Scale));
        // The template must carry a `DiceController`, as it is used at once.
        m_DiceControllers.push_back(die->Get<DiceController>());
        m_DiceControllers.back()->SeRotateParam(RollPositionParam, GroundRotationParam, GroundBoundTime,
                                                GroundBoundHeight);
        // The offset is passed on as well because the flight sets the position anew each frame.
        // With a `posScale` of 0.1, the third die flies 0.8 of the path and starts 0.2 seconds
        // after the first.
        m_DiceControllers.back()->CreateDiceModel(count == 1 ? type : 0, values[index], offset,
                                                  static_cast<float>(index) * layout.posScale, static_cast<int>(index));
    }
    ShowWaitEffect();
}

void DiceShotManager::OnRoll() {
    if (!AnswersButton()) return;
    StopSpinning();
    Remove(m_waitEffect);
    m_Spin = StartRoutine(Spin());
}

void DiceShotManager::OnShot() {
    if (!AnswersButton()) return;
    StopSpinning();
    Remove(m_waitEffect);
    // The handle is not kept, so removing the dice does not stop this routine; `Throw` checks for
    // that itself.
    StartRoutine(Throw());
}

void DiceShotManager::OnCancel() {
    if (!AnswersButton()) return;
    StopSpinning();
    ShowWaitEffect();
    // The dice and their values stay for the next try; only the spin ends.
    for (const auto& die : m_DiceControllers) {
        die->OnCancel();
    }
}

void DiceShotManager::OnDestroyDice() {
    StopSpinning();
    Remove(m_waitEffect);
    // The list is emptied before the dice are destroyed, which makes `DiceReady` false from here
    // on. A die may already be gone, hence the check.
    for (const auto& die : std::exchange(m_DiceControllers, {})) {
        if (die) die->GetObject().Destroy();
    }
}

// Every frame, because the roll button moves when the window changes its shape.
void DiceShotManager::LateUpdate() {
    if (!DiceReady()) return;
    // Looked up again each frame until a camera is found, and then kept.
    if (!m_DiceCamera) m_DiceCamera = GameCameraControllerUtil::GetDiceCamera();
    if (m_DiceCamera)
        GetObject().SetWorldPosition(m_DiceCamera->ScreenToWorldPoint(Vec3(Vec2(DiceDispPos2D), DiceDistance)));
}

void DiceShotManager::OnDestroyed() {
    // The dice, effects and sound go before the base class does its own part.
    OnDestroyDice();
    SingletonComponent::OnDestroyed();
}

Routine DiceShotManager::Spin() {
    co_await Seconds(HoldSeconds);
    // Kept so that `StopSpinning` can end the sound on a throw, a cancel or a removal.
    m_rollSE = SoundControl::SoundManager::Instance()->SePlay("SE_dice_roll", true);
    for (const auto& die : m_DiceControllers) {
        die->OnRoll(SpinDegreesPerFrame);
    }
    m_rollEffect = CreateEffect("EF_Dicerolling");
}

Routine DiceShotManager::Throw() {
    // The landings are counted by the size of this list, so values of an earlier throw would end
    // the wait too soon.
    m_Values.clear();
    for (const auto& die : m_DiceControllers) {
        die->OnShot({this, [this](int value) { OnDecideDice(value); }});
    }
    BoardMessage::ToController(&ISugorokuDiceEventShot::OnShot);
    Hud().SetActivePlayerMarker(false);
    SoundUtil::PlaySE("SE_dice_shot");
    TutorialManager::Instance()->CheckTapAndStopTutorial(TutorialDefs::TapTiming::ShotDice);
    const auto diceUse = std::make_shared<NetworkRequestDiceUse>();
    // Sent during the flight, so that the wait for the server overlaps with the animation.
    Dispatch(diceUse);

    // If the dice are removed in flight, their count drops to 0 and this wait ends too; the next
    // line then leaves without handing over values.
    co_await Until([this] { return m_Values.size() >= m_DiceControllers.size(); });
    if (!DiceReady()) co_return;
    // The values stand in the order of landing.
    MyData().CacheDiceValues(m_Values);
    co_await Seconds(ShowValueSeconds);
    // A late answer keeps the landed dice on show until it comes.
    co_await Until([&diceUse] { return diceUse->IsDone(); });
    OnDestroyDice();

    // The tutorial goes on even without a successful answer.
    if (diceUse->response() || TutorialManager::Instance()->IsNowEnableTutorial()) {
        // `OnDestroyDice` clears the dice but not `m_Values`, so the values are still whole here.
        BoardMessage::ToController(&ISugorokuDiceEventDecide::OnDecide, m_Values);
    } else if (Turn().state() == GameSugorokuPartController::State::ShotDice) {
        // The server refused the throw, and spent no move on it, or its answer never came: the same values wait for
        // another throw. An answer with success has spent the move, whatever it leaves out, and the throw goes on.
        Turn().Ready();
        Turn().SetState(GameSugorokuPartController::State::WaitDice);
    }
}

void DiceShotManager::OnDecideDice(int value) {
    // A landing reported after the dice were removed is ignored.
    if (!DiceReady()) return;
    DebugCommon::Log(Format("OnDecideDice : {0},{1},{2}", value, m_Values.size(), m_DiceControllers.size()));
    m_Values.push_back(value);
}

// Ends a pending hold, the effect and the sound. The dice keep turning until their own `OnShot`,
// `OnCancel` or removal.
void DiceShotManager::StopSpinning() {
    m_Spin.Stop();
    Remove(m_rollEffect);
    if (const auto sound = std::exchange(m_rollSE, nullptr)) sound->Stop();
}

void DiceShotManager::ShowWaitEffect() {
    // Shown once at most, and only while the player has a move to spend.
    if (!m_waitEffect && MyProfile().NumMove() >= 1) m_waitEffect = CreateEffect("EF_Dicewait");
}

Ref<Object> DiceShotManager::CreateEffect(std::string_view name) const {
    const Ref<Object> effect = FindTemplate(name);
    // A missing template gives null, which `Remove` accepts.
    return effect ? Instantiate(effect, GetObject()) : nullptr;
}

void DiceShotManager::SetDrawn(bool isDrawn) {
    // Has no effect until `LateUpdate` has found the camera.
    if (m_DiceCamera) m_DiceCamera->SetEnabled(isDrawn);
}
