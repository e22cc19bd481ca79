#pragma once

#include "foundation/Engine.h"
#include "foundation/Vector2i.h"

namespace BatchManager {
class BatchMeshRendererDrawer;
class BatchObject;
} // namespace BatchManager

using MapDrawer = BatchManager::BatchMeshRendererDrawer;
using MapPiece = std::shared_ptr<BatchManager::BatchObject>;

/// A picture to be drawn on a cell as one piece of a batch.
struct MapStamp {
    /// Adds it in place of `previous`; the caller recalculates the batch. Null when there is no such picture.
    MapPiece Draw(MapDrawer& drawer, App::Vector2i cell, const MapPiece& previous = nullptr) const;

    std::string picture;
    bool isMirrored = false;
    Color tint{1, 1, 1, 1};
    /// It is sorted as if it stood this much higher on the screen.
    float setBack = 0;
};
