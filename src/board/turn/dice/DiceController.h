#pragma once

#include "foundation/Engine.h"

#include <array>

/// The model inside a die, turned once, at the landing, to the face of the value.
class DiceModelController : public Component {
public:
    /// `force` changes nothing: every value has one face.
    void SetValue(int value, bool force);

private:
    DESCRIBED;
};

/// The model templates of the dice, one for each GameDefs::DiceType in value order.
struct DiceObjectListAsset {
    std::vector<Ref<Object>> Datas;

    /// The default model for a kind that has none.
    Ref<Object> GetDiceObject(int type) const;

    FIELDS(Datas)
};

/// One die. Its flight is scripted, two arcs and a roll along the path tables, so it always lands on the value that
/// it was given.
class DiceController : public Component {
public:
    // The path tables: where the two arcs and the roll end, the poses of the roll, and each segment's time and extra
    // height.
    using RollPositions = std::array<Vec3, 3>;
    using GroundRotations = std::array<Vec3, 4>;
    using SegmentValues = std::array<float, 3>;

    /// `moveScale` shortens the flight, and `count` delays it, so that several dice land apart and in turn.
    void CreateDiceModel(int type, int value, Vec3 offset, float moveScale, int count);

    /// Spins on the spot, by `speed` degrees a frame.
    void OnRoll(float speed);
    void OnCancel();
    void OnShot(Callback<void(int)> onComplete);

    int diceValue() const { return m_DiceValue; }
    Ref<Object> diceObject() const { return m_Dice ? Ref<Object>(m_Dice->GetObject()) : nullptr; }
    void OnSetParam(int value) { m_DiceValue = value; }
    void SeRotateParam(const RollPositions& rollPosition, const GroundRotations& groundRotation,
                       const SegmentValues& boundTime, const SegmentValues& boundHeight);
    /// The point with x mirrored for a left-handed throw.
    Vec3 GetDicePosition(Vec3 pathPoint) const;

    /// Mirrors the flight.
    bool LeftHand = false;

private:
    DESCRIBED;

    Routine Spin(float speed);
    Routine Throw();
    void SetSegment(int segment);
    Vec3 ArcPosition(float share) const;
    Routine Bound();
    Routine RollOnGround();
    void SpinStep(float speed);

    DiceObjectListAsset m_DiceModels;
    Ref<Object> m_DiceRoot;
    Ref<DiceModelController> m_Dice;
    float m_Angle = 0;
    float m_BoundsTime = 0;
    float m_BoundMaxTime = 0;
    Vec3 m_StartPosition{0};
    Vec3 m_EndPosition{0};
    float m_GroundTime = 0;
    float m_BoundHeight = 0;
    Vec3 m_Offset{0};
    float m_moveScale = 1;
    float m_waitTime = 0;
    Callback<void(int)> OnCompleteCallBack;
    RoutineHandle m_Updater;
    RollPositions RollPositionParam{};
    GroundRotations GroundRotationParam{};
    SegmentValues GroundBoundTime{};
    SegmentValues GroundBoundHeight{};
    float m_DiceRotateSpeed = 45;
    int m_DiceValue = 1;
    bool m_IsRoll = false;
};
