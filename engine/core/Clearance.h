#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>

namespace engine {

/// The shortest move that takes `box` off each of `obstacles`, at least `gap` apart from them, and keeps it inside
/// `within`: (0, 0) where the box is clear already, nothing where no move clears it. The box comes to rest with an edge
/// against an edge of an obstacle or of `within`.
std::optional<Vec2> NearestClearMove(const Rect& box, std::span<const Rect> obstacles, const Rect& within,
                                     float gap = 0);

/// Of the moves that clear the box so, the one that leaves it nearest to `point`, a long move counting against it. A
/// box that is clear already stays where it is.
std::optional<Vec2> ClearMoveNearestTo(Vec2 point, const Rect& box, std::span<const Rect> obstacles, const Rect& within,
                                       float gap = 0);

} // namespace engine
