#pragma once

#include "engine/graphics/Vertex.h"

#include <vector>

namespace engine {

/// Triangles with texture coordinates and vertex colours, drawn in the order given.
struct Mesh {
    void Clear();
    /// Adds a rectangle at z = 0. `uvLowerLeft` and `uvUpperRight` are the texture coordinates of those corners.
    void AddQuad(Vec2 lowerLeft, Vec2 upperRight, Vec2 uvLowerLeft, Vec2 uvUpperRight, Pixel color = WhitePixel);
    /// Adds four corners that go round a rectangle.
    void AddQuad(const Vertex& first, const Vertex& second, const Vertex& third, const Vertex& fourth);
    void Append(const Mesh& other);

    std::vector<Vertex> vertices;
    /// Three indices into `vertices` for each triangle.
    std::vector<int> triangles;
};

} // namespace engine
