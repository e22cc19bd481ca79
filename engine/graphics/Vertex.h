#pragma once

#include "engine/graphics/Pixel.h"

namespace engine {

/// A corner of a triangle.
struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    Pixel color = WhitePixel;
};

} // namespace engine
