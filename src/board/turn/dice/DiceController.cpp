/*
 * Animates one die from the spin in the hand to the landing on a value fixed beforehand. `Throw`
 * takes the die through two arcs and a roll: `SetSegment` loads the ends and times of a segment
 * into the members, and `Bound` or `RollOnGround` moves the die along it. `CreateDiceModel` and
 * `SeRotateParam` must both have run before `OnShot`, which needs the model and the path tables.
 * Spin and throw share one routine handle, so one replaces the other.
 */
#include "board/turn/dice/DiceController.h"

#include "engine/scene/Describe.h"
#include "foundation/sound/SoundUtil.h"

DESCRIBE(DiceModelController, Component) {}

DESCRIBE(DiceController, Component) {
    FIELD(m_DiceModels);
    FIELD(m_DiceRoot);
}

namespace {

/// The turn of the model that shows each value.
constexpr std::array FaceAngles = {Vec3(90, 0, 0), Vec3(0, 0, 0),   Vec3(0, 270, 0),
                                   Vec3(0, 90, 0), Vec3(0, 180, 0), Vec3(90, 180, 0)};

constexpr float RestSeconds = 0.2f;
constexpr float DelayPerDie = 0.1f;
// Degrees a frame, one entry for each arc.
constexpr std::array ArcSpin = {45.0f, 30.0f};
constexpr float LandedScale = 1.5f;
// Both the number of arcs and the table index of the roll that follows them.
constexpr int GroundSegment = 2;

// A 7 takes the pose of a 6, the last in the table; other values outside 1 to 6, such as 0, take
// the pose of a 1.
Vec3 FaceAnglesOf(int value) {
    if (value == 7) return FaceAngles.back();
    return value >= 1 && value <= 6 ? FaceAngles[value - 1] : FaceAngles.front();
}

} // namespace

void DiceModelController::SetValue(int value, bool) {
    GetObject().SetLocalEulerAngles(FaceAnglesOf(value));
}

// Negative and too large kinds fall back to entry 0, so the list needs at least one entry: `at`
// throws on an empty one.
Ref<Object> DiceObjectListAsset::GetDiceObject(int type) const {
    const bool isKnown = type >= 0 && std::cmp_less(type, Datas.size());
    return Datas.at(isKnown ? type : 0);
}

void DiceController::CreateDiceModel(int type, int value, Vec3 offset, float moveScale, int count) {
    const Ref<Object> model = Instantiate(m_DiceModels.GetDiceObject(type), m_DiceRoot);
    m_Dice = model->Get<DiceModelController>();
    if (!m_Dice) m_Dice = model->Add<DiceModelController>();
    OnSetParam(value);
    m_Offset = offset;
    // Turned round here: an argument of 0.2 leaves 0.8 of the path.
    m_moveScale = 1 - moveScale;
    m_waitTime = static_cast<float>(count) * DelayPerDie;
}

void DiceController::SeRotateParam(const RollPositions& rollPosition, const GroundRotations& groundRotation,
                                   const SegmentValues& boundTime, const SegmentValues& boundHeight) {
    RollPositionParam = rollPosition;
    GroundRotationParam = groundRotation;
    GroundBoundTime = boundTime;
    GroundBoundHeight = boundHeight;
}

void DiceController::OnRoll(float speed) {
    // The old routine must go first: a cancelled spin that has not yet seen its flag would run on
    // once `Spin` sets it again.
    m_Updater.Stop();
    m_Updater = StartRoutine(Spin(speed));
}

void DiceController::OnCancel() {
    // `Spin` checks the flag before each step, so it ends without turning the die away from the
    // upright pose set here.
    m_IsRoll = false;
    GetObject().SetLocalEulerAngles(Vec3(0));
}

void DiceController::OnShot(Callback<void(int)> onComplete) {
    m_IsRoll = false;
    OnCompleteCallBack = std::move(onComplete);
    m_Updater.Stop();
    m_Updater = StartRoutine(Throw());
}

Routine DiceController::Spin(float speed) {
    m_IsRoll = true;
    while (m_IsRoll) {
        SpinStep(speed);
        co_await NextFrame();
    }
}

Routine DiceController::Throw() {
    if (m_waitTime > 0) co_await Seconds(m_waitTime);
    for (int arc = 0; arc < GroundSegment; ++arc) {
        SetSegment(arc);
        co_await Bound();
        SoundUtil::PlaySE("SE_dice_land");
    }
    // `SetSegment` resets only the clock of the arcs, so the roll's clock is reset here.
    m_GroundTime = 0;
    SetSegment(GroundSegment);
    GetObject().SetLocalEulerAngles(Vec3(0));
    co_await RollOnGround();

    m_Dice->SetValue(m_DiceValue, false);
    // The roll ends in a tilted pose. Without this reset the tilt would add to the model's own
    // turn and show another face.
    GetObject().SetLocalEulerAngles(Vec3(0));
    SoundUtil::PlaySE("SE_dice_land");
    co_await Seconds(RestSeconds);
    OnCompleteCallBack(m_DiceValue);
}

// Must be called in the order 0, 1, 2, as each later segment starts where the one before it ended.
void DiceController::SetSegment(int segment) {
    m_BoundsTime = 0;
    if (segment < GroundSegment) m_DiceRotateSpeed = ArcSpin[segment];
    if (segment == GroundSegment) m_Angle = 0;
    m_StartPosition = segment == 0 ? Vec3(0) : m_EndPosition;
    m_EndPosition = GetDicePosition(RollPositionParam[segment] * m_moveScale);
    m_BoundMaxTime = GroundBoundTime[segment];
    m_BoundHeight = GroundBoundHeight[segment];
}

// The die rises above the straight line and comes down on the segment's end.
Vec3 DiceController::ArcPosition(float share) const {
    share = Clamp01(share);
    // The added curve is 0 at both ends and reaches `height` halfway. From y 0 to y 2 without
    // extra height, the middle lies at 1 + 2 = 3.
    const float height = m_EndPosition.y - m_StartPosition.y + m_BoundHeight;
    const Vec3 line = Lerp(m_StartPosition, m_EndPosition, share);
    return {line.x, line.y + 4 * height * share * (1 - share), 0};
}

Routine DiceController::Bound() {
    Object& die = GetObject();
    while (m_BoundsTime < m_BoundMaxTime) {
        SpinStep(m_DiceRotateSpeed);
        // The position is taken before the clock advances, so the last frame can fall short of the
        // end. The next segment still starts from the exact end.
        const Vec3 position = ArcPosition(m_BoundsTime / m_BoundMaxTime);
        m_BoundsTime += Time::Delta();
        die.SetLocalPosition(position + m_Offset);
        // Grows by 1 a second until the landed size.
        die.SetLocalScale(Vec3(std::min(die.LocalScale().x + Time::Delta(), LandedScale)));
        co_await NextFrame();
    }
}

// With four poses it passes through each of them twice.
Routine DiceController::RollOnGround() {
    const size_t poses = GroundRotationParam.size();
    while (m_GroundTime < m_BoundMaxTime) {
        // Advancing first lets the last step reach a share of 1, which puts the die exactly on its
        // end.
        m_GroundTime += Time::Delta();
        const float share = Clamp01(m_GroundTime / m_BoundMaxTime);
        // Four poses give 7 * share: a share of 0.6 gives 4, which wraps to pose 0, and a share of
        // 1 gives 7, which wraps to pose 3.
        const auto pose = static_cast<size_t>(std::floor(static_cast<float>(2 * poses - 1) * share));
        GetObject().SetLocalEulerAngles(GroundRotationParam[pose % poses]);
        GetObject().SetLocalPosition(Lerp(m_StartPosition, m_EndPosition, share) + m_Offset);
        co_await NextFrame();
    }
}

void DiceController::SpinStep(float speed) {
    // `fmod` keeps the sign, so 360 is added first: 0 at speed 45 becomes 315. Speeds up to 360
    // keep the angle from going negative.
    m_Angle = std::fmod(m_Angle - speed + 360, 360.0f);
    GetObject().SetLocalEulerAngles({m_Angle, 0, 0});
}

// Mirrors the path alone; the die's own offset is added later and keeps its side.
Vec3 DiceController::GetDicePosition(Vec3 pathPoint) const {
    return pathPoint * Vec3(LeftHand ? -1 : 1, 1, 1);
}
