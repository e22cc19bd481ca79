#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Where something sits in a box that is larger than itself.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The share of the spare room that goes to the left (x) and above (y).
inline Vec2 SpareRoomBefore(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

} // namespace engine
