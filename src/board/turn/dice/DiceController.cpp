#include "board/turn/dice/DiceController.h"

#include "engine/scene/Describe.h"
#include "foundation/sound/SoundUtil.h"

DESCRIBE(DiceController, Component) {
    FIELD(m_DiceModels);
    FIELD(m_DiceRoot);
}

namespace {

/// Where the two arcs and the roll end.
constexpr std::array RollPositionParam = {Vec3(-3.75f, 2, 0), Vec3(-6.75f, 4.15f, 0), Vec3(-12, 9.5f, 0)};
constexpr std::array GroundRotationParam = {Vec3(315, 0, 0), Vec3(90, 0, 0), Vec3(315, 175, 180), Vec3(0, 175, 180)};
/// The turn of the model that shows each value.
constexpr std::array FaceAngles = {Vec3(90, 0, 0), Vec3(0, 0, 0),   Vec3(0, 270, 0),
                                   Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(90, 180, 0)};

constexpr float ArcSeconds = 0.4f;
constexpr float GroundSeconds = 0.5f;
constexpr float RestSeconds = 0.2f;
constexpr float DelayPerDie = 0.1f;
constexpr float FirstArcSpin = 45;
constexpr float SecondArcSpin = 30;
constexpr float LandedScale = 1.5f;

Vec3 FaceAnglesOf(int value) {
    if (value == 7) return FaceAngles.back();
    return value >= 1 && value <= 6 ? FaceAngles[value - 1] : FaceAngles.front();
}

} // namespace

void DiceController::CreateDiceModel(int type, int value, Vec3 offset, float moveScale, int count) {
    const bool isKnown = type >= 0 && std::cmp_less(type, m_DiceModels.size());
    m_Dice = Instantiate(m_DiceModels.at(isKnown ? type : 0), m_DiceRoot);
    m_DiceValue = value;
    m_Offset = offset;
    m_moveScale = 1 - moveScale;
    m_waitTime = static_cast<float>(count) * DelayPerDie;
}

void DiceController::OnRoll(float speed) {
    m_Updater.Stop();
    m_Updater = StartRoutine(Spin(speed));
}

void DiceController::OnCancel() {
    m_Updater.Stop();
    GetObject().SetLocalEulerAngles(Vec3(0));
}

void DiceController::OnShot(Callback<void(int)> onComplete) {
    m_Updater.Stop();
    m_Updater = StartRoutine(Throw(std::move(onComplete)));
}

Routine DiceController::Spin(float speed) {
    for (;;) {
        SpinStep(speed);
        co_await NextFrame();
    }
}

Routine DiceController::Throw(Callback<void(int)> onComplete) {
    if (m_waitTime > 0) co_await Seconds(m_waitTime);
    const Vec3 firstBounce = GetDicePosition(RollPositionParam[0]);
    const Vec3 secondBounce = GetDicePosition(RollPositionParam[1]);
    co_await FlyArc(m_Offset, firstBounce, FirstArcSpin);
    co_await FlyArc(firstBounce, secondBounce, SecondArcSpin);
    co_await RollOnGround(secondBounce, GetDicePosition(RollPositionParam[2]));

    m_Dice->SetLocalEulerAngles(FaceAnglesOf(m_DiceValue));
    GetObject().SetLocalEulerAngles(Vec3(0));
    SoundUtil::PlaySE("SE_dice_land");
    co_await Seconds(RestSeconds);
    onComplete(m_DiceValue);
}

Routine DiceController::FlyArc(Vec3 from, Vec3 to, float speed) {
    Object& die = GetObject();
    for (float time = 0; time < ArcSeconds; time += Time::Delta()) {
        SpinStep(speed);
        const float share = time / ArcSeconds;
        const float lift = 4 * (to.y - from.y) * share * (1 - share);
        die.SetLocalPosition(Lerp(from, to, share) + Vec3(0, lift, 0));
        die.SetLocalScale(Vec3(std::min(die.LocalScale().x + Time::Delta(), LandedScale)));
        co_await NextFrame();
    }
    SoundUtil::PlaySE("SE_dice_land");
}

// It passes through the four tumbling poses twice.
Routine DiceController::RollOnGround(Vec3 from, Vec3 to) {
    constexpr size_t Poses = GroundRotationParam.size();
    for (float time = 0; time < GroundSeconds;) {
        time += Time::Delta();
        const float share = Clamp01(time / GroundSeconds);
        GetObject().SetLocalEulerAngles(GroundRotationParam[static_cast<size_t>((2 * Poses - 1) * share) % Poses]);
        GetObject().SetLocalPosition(Lerp(from, to, share));
        co_await NextFrame();
    }
}

void DiceController::SpinStep(float speed) {
    m_Angle = std::fmod(m_Angle - speed + 360, 360.0f);
    GetObject().SetLocalEulerAngles({m_Angle, 0, 0});
}

Vec3 DiceController::GetDicePosition(Vec3 pathPoint) const {
    return m_Offset + pathPoint * m_moveScale * Vec3(LeftHand ? -1 : 1, 1, 1);
}
