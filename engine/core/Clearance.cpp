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

/// Of the clearing moves, the one of the lowest rank, which weighs the box as moved and the move; of two alike, the
/// shorter.
template <class Rank>
std::optional<Vec2> BestClearMove(const Rect& box, std::span<const Rect> obstacles, const Rect& within, float gap,
                                  const Rank& rank) {
    std::optional<Vec2> best;
    std::pair<float, float> bestRank;
    for (const float x : EdgeMoves(box, obstacles, within, gap, 0)) {
        for (const float y : EdgeMoves(box, obstacles, within, gap, 1)) {
            const Rect moved{box.x + x, box.y + y, box.width, box.height};
            const Vec2 move(x, y);
            const std::pair<float, float> movedRank(rank(moved, move), glm::length(move));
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
    return BestClearMove(box, obstacles, within, gap, [](const Rect&, Vec2) { return 0.0f; });
}

std::optional<Vec2> ClearMoveNearestTo(Vec2 point, const Rect& box, std::span<const Rect> obstacles, const Rect& within,
                                       float gap) {
    // A box that is clear where it stands is not drawn nearer.
    if (IsClear(box, obstacles, within, gap)) return Vec2(0);
    // A move counts a quarter of its length against it, so that a box that covers a little takes a little move rather
    // than a long one that leaves it as near.
    constexpr float MoveWeight = 0.25f;
    const auto rank = [point](const Rect& moved, Vec2 move) {
        return DistanceTo(point, moved) + MoveWeight * glm::length(move);
    };
    return BestClearMove(box, obstacles, within, gap, rank);
}

} // namespace engine
