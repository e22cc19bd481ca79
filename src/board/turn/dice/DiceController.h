#pragma once

#include "foundation/Engine.h"

/// One die. Its flight is scripted, two arcs and a roll, so it always lands on the value that it was given.
class DiceController : public Component {
public:
    /// `moveScale` shortens the flight, and `count` delays it, so that several dice land apart and in turn.
    void CreateDiceModel(int type, int value, Vec3 offset, float moveScale, int count);

    /// Spins on the spot, by `speed` degrees a frame.
    void OnRoll(float speed);
    void OnCancel();
    void OnShot(Callback<void(int)> onComplete);

    int diceValue() const { return m_DiceValue; }
    Ref<Object> diceObject() const { return m_Dice; }

    /// Mirrors the flight.
    bool LeftHand = false;

private:
    DESCRIBED;

    Routine Spin(float speed);
    Routine Throw(Callback<void(int)> onComplete);
    Routine FlyArc(Vec3 from, Vec3 to, float speed);
    Routine RollOnGround(Vec3 from, Vec3 to);
    void SpinStep(float speed);
    Vec3 GetDicePosition(Vec3 pathPoint) const;

    /// One template for each GameDefs::DiceType.
    std::vector<Ref<Object>> m_DiceModels;
    Ref<Object> m_DiceRoot;
    Ref<Object> m_Dice;
    RoutineHandle m_Updater;
    Vec3 m_Offset{0};
    float m_Angle = 0;
    float m_moveScale = 1;
    float m_waitTime = 0;
    int m_DiceValue = 1;
};
