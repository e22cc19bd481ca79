#pragma once

#include "board/chance/slot/InfiniteScroll.h"

/// The slot's reel. It spins once: up to full speed, on until it is stopped, and then slowly onto its target.
class RouletteReelScroll : public InfiniteScroll {
public:
    /// Ends when the reel is at rest. The stop-begin action runs when it begins to stop, and then `stopCallback`.
    Routine RollFlow(Callback<void()> stopCallback);
    void ReelStop() { m_CanPushStopButton = false; }
    void BeginReelStopAction(Callback<void()> action) { m_BeginReelStopAction = std::move(action); }
    /// While this answers yes, the time after which the reel stops by itself stands still.
    void HoldTheTimeLimitWhile(Callback<bool()> isHeld) { m_IsTimeLimitHeld = std::move(isHeld); }

    bool CanPushStopButton() const { return m_CanPushStopButton; }
    int ResultValue() const { return m_ResultValue; }

    // Speeds of this frame, in canvas units; negative moves the content down, as the reel rolls on.
    static float GetRollSpeed();
    static float GetRollSpeedMin();

private:
    Routine Roll(float speedRate);
    Routine SpinUp();
    Routine SpinUntilStopped();
    /// Ends at rest, with the resting place.
    RoutineOf<int> SlowOntoTarget();

    int m_ResultValue = 0;
    bool m_CanPushStopButton = false;
    Callback<void()> m_BeginReelStopAction;
    Callback<bool()> m_IsTimeLimitHeld;
};
