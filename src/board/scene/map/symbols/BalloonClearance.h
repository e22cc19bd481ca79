#pragma once

#include "foundation/Engine.h"

namespace engine {
class SpriteRenderer;
}

/// Near the top of the screen a balloon over the board would lie under the header. How far, in world units, the
/// balloon drawn by `picture` must sink so that it clears the header's parts, with its pivot at the world point `pivot`
/// and popped up to `scale`; at most until its lower edge rests on the world height `floorY`. Nothing for a balloon off
/// the screen.
float SinkUnderTheHeader(const SpriteRenderer& picture, Vec2 pivot, Vec2 scale, float floorY);
