#pragma once

namespace MasterData {

/// The directions from a cell to its neighbours, clockwise. Only the straight ones carry links.
enum class LinkDirection {
    Up,
    Right,
    Down,
    Left,
    UpObliqueRight,
    DownObliqueRight,
    DownObliqueLeft,
    UpObliqueLeft,
    GridLinkMax = 4
};

inline constexpr int GridLinkNum = static_cast<int>(LinkDirection::GridLinkMax);

/// Turns of the straight directions.
namespace LinkDirectionExtensions {

constexpr LinkDirection TurnClockwise(LinkDirection direction, int quarters) {
    return static_cast<LinkDirection>((static_cast<int>(direction) + quarters) % GridLinkNum);
}

constexpr LinkDirection ToCrossRight(LinkDirection direction) {
    return TurnClockwise(direction, 1);
}

constexpr LinkDirection ToReverse(LinkDirection direction) {
    return TurnClockwise(direction, 2);
}

constexpr LinkDirection ToCrossLeft(LinkDirection direction) {
    return TurnClockwise(direction, 3);
}

} // namespace LinkDirectionExtensions
} // namespace MasterData
