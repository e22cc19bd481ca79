#pragma once

#include "foundation/Engine.h"

/// Drops a symbol onto the board from the top of the screen, or lifts it away.
class FallInOut : public Component {
public:
    enum class Phase { Idle, In, Out };

    /// With `pause` it waits, hidden, for MoveStart.
    void InitializeIn(float totalTime, bool pause);
    void InitializeOut(float totalTime, bool pause);
    void MoveStart();
    bool MoveWait() const { return m_Phase != Phase::Idle; }

    void Update() override;

private:
    void Prepare(Phase phase, float startY, float endY, float totalTime, bool pause);
    void SetHeight(float y);

    Phase m_Phase = Phase::Idle;
    bool m_Pause = true;
    float m_TotalTime = 0;
    /// Seconds left.
    float m_Time = 0;
    float m_StartY = 0;
    float m_EndY = 0;
};
