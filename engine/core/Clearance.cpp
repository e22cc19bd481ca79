#include "engine/core/Clearance.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

/// What rounding may leave of an overlap between a box moved against an edge and what lies beyond that edge.
constexpr float Rounding = 0.01f;

Rect Grown(const Rect& rect, float by) {
    return Rect::FromCorners(rect.Min() - by, rect.Max() + by);
}

bool IsClear(const Rect& box, std::span<const Rect> obstacles, const Rect& within, float gap) {
    const Rect shrunk = Grown(box, -Rounding);
    const bool isInside = glm::all(glm::greaterThanEqual(shrunk.Min(), within.Min())) &&
                          glm::all(glm::lessThanEqual(shrunk.Max(), within.Max()));
    if (!isInside) return false;
    return std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return Grown(obstacle, gap).Overlaps(shrunk); });
}

/// Along one axis, the moves that bring an edge of the box to an edge of an obstacle or of `within`.
std::vector<float> EdgeMoves(const Rect& box, std::span<const Rect> obstacles, const Rect& within, float gap,
                             int axis) {
    std::vector<float> moves{0, within.Min()[axis] - box.Min()[axis], within.Max()[axis] - box.Max()[axis]};
    for (const Rect& obstacle : obstacles) {
        moves.push_back(obstacle.Min()[axis] - gap - box.Max()[axis]);
        moves.push_back(obstacle.Max()[axis] + gap - box.Min()[axis]);
    }
    return moves;
}

/// How far `point` lies from the box, nothing when inside it.
float DistanceTo(Vec2 point, const Rect& box) {
    return glm::distance(point, glm::clamp(point, box.Min(), box.Max()));
}

/// Of the clearing moves, the one of the lowest rank: what the rank weighs first, then the move's length.
template <class Rank>
std::optional<Vec2> BestClearMove(const Rect& box, std::span<const Rect> obstacles, const Rect& within, float gap,
                                  const Rank& rank) {
    std::optional<Vec2> best;
    std::pair<float, float> bestRank;
    for (const float x : EdgeMoves(box, obstacles, within, gap, 0)) {
        for (const float y : EdgeMoves(box, obstacles, within, gap, 1)) {
            const Rect moved{box.x + x, box.y + y, box.width, box.height};
            const std::pair<float, float> movedRank(rank(moved), glm::length(Vec2(x, y)));
            if (best && movedRank >= bestRank) continue;
            if (!IsClear(moved, obstacles, within, gap)) continue;
            best = Vec2(x, y);
            bestRank = movedRank;
        }
    }
    return best;
}

} // namespace

std::optional<Vec2> NearestClearMove(const Rect& box, std::span<const Rect> obstacles, const Rect& within, float gap) {
    return BestClearMove(box, obstacles, within, gap, [](const Rect&) { return 0.0f; });
}

std::optional<Vec2> ClearMoveNearestTo(Vec2 point, const Rect& box, std::span<const Rect> obstacles, const Rect& within,
                                       float gap) {
    // A box that is clear where it stands is not drawn nearer.
    if (IsClear(box, obstacles, within, gap)) return Vec2(0);
    return BestClearMove(box, obstacles, within, gap, [point](const Rect& moved) { return DistanceTo(point, moved); });
}

} // namespace engine
