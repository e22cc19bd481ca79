#pragma once

#include "engine/core/Record.h"

#include <compare>

namespace App {

/// A cell of the board map.
struct Vector2i {
    int x = 0;
    int y = 0;
    FIELDS(x, y)

    auto operator<=>(const Vector2i&) const = default;
};

/// Stands for no cell.
constexpr Vector2i NoCell{-1, -1};

constexpr int MapIdColumnStep = 1000;

/// The one number as which a cell travels in calls and tables.
constexpr int ToMapId(Vector2i cell) {
    return cell.x * MapIdColumnStep + cell.y;
}

constexpr Vector2i FromMapId(int mapId) {
    return {mapId / MapIdColumnStep, mapId % MapIdColumnStep};
}

} // namespace App
