#pragma once

#include "foundation/Engine.h"

/// Where the cells of a map lie on the field: a grid of diamonds around the middle cell, in which +x runs right and
/// down, and +y right and up.
struct MapPlane {
    static constexpr float ImageWidth = 2.4f;
    static constexpr float ImageHeight = 1.5f;

    /// What stands higher on the screen is further back.
    static constexpr float DepthAt(float height) { return height * 5; }

    /// The offset of so many cells along each axis.
    static Vec2 Offset(Vec2 cells) {
        return {(cells.x + cells.y) * ImageWidth / 2, (cells.y - cells.x) * ImageHeight / 2};
    }

    Vec2 PositionOf(Vec2 cell) const { return Offset(cell - Vec2(width / 2, height / 2)); }
    Vec2 CellAt(Vec2 position) const {
        const Vec2 images = position / Vec2(ImageWidth, ImageHeight);
        return Vec2(images.x - images.y, images.x + images.y) + Vec2(width / 2, height / 2);
    }
    Vec2 ImageSize() const { return Vec2(ImageWidth, ImageHeight) * static_cast<float>(width + height + 1) / 2.0f; }

    int width = 0;
    int height = 0;
};
