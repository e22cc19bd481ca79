#pragma once

#include "engine/graphics/Mesh.h"
#include "foundation/Engine.h"

struct TerrainData;

/// The coloured ground of some cells, as one mesh for each layer. The coast follows a contour of how much land lies
/// around each corner, which rounds off the steps of the grid.
struct TerrainGround {
    /// In the order of drawing.
    enum Layer { Foam, Cliff, Sand, Grass, LayerCount };

    void AddCell(const TerrainData& terrain, int x, int y);

    std::array<Mesh, LayerCount> layers;
};
