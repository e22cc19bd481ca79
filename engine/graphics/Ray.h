#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A half-line in the world. Its direction has length 1.
struct Ray {
    Vec3 origin{};
    Vec3 direction{0, 0, 1};
};

} // namespace engine
