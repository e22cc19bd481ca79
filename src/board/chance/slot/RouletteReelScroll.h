#pragma once

#include "board/chance/slot/InfiniteScroll.h"

/// The slot's reel. It spins once: up to full speed, on until it is stopped, and then slowly onto its target.
class RouletteReelScroll : public InfiniteScroll {
public:
    /// Ends when the reel is at rest. `stopCallback` runs when it begins to stop.
    Routine RollFlow(Callback<void()> stopCallback);
    void ReelStop() { m_CanPushStopButton = false; }

    bool CanPushStopButton() const { return m_CanPushStopButton; }
    int ResultValue() const { return m_ResultValue; }

private:
    Routine Roll(float speedRate);
    Routine SpinUp();
    Routine SpinUntilStopped();
    Routine SlowOntoTarget();

    int m_ResultValue = 0;
    bool m_CanPushStopButton = false;
};
