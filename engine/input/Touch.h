#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. It is Began for exactly one frame and Ended or Canceled for exactly one later frame.
struct Touch {
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

    /// The lowest number that no other finger had when this one came down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels from the lower left corner.
    Vec2 position{};
    /// The movement since the frame before.
    Vec2 delta{};
};

} // namespace engine
