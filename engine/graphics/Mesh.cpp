/*
 * Builds meshes by appending vertices, then triangles whose indices are shifted past the vertices
 * already there.
 */
#include "engine/graphics/Mesh.h"

namespace engine {

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
}

void Mesh::AddQuad(Vec2 lowerLeft, Vec2 upperRight, Vec2 uvLowerLeft, Vec2 uvUpperRight, Pixel color) {
    // The corners go lower left, upper left, upper right, lower right.
    AddQuad({{lowerLeft.x, lowerLeft.y, 0}, uvLowerLeft, color},
            {{lowerLeft.x, upperRight.y, 0}, {uvLowerLeft.x, uvUpperRight.y}, color},
            {{upperRight.x, upperRight.y, 0}, uvUpperRight, color},
            {{upperRight.x, lowerLeft.y, 0}, {uvUpperRight.x, uvLowerLeft.y}, color});
}

void Mesh::AddQuad(const Vertex& first, const Vertex& second, const Vertex& third, const Vertex& fourth) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {first, second, third, fourth});
    // With 4 vertices present, the triangles are 4, 5, 6 and 6, 7, 4, which share the diagonal
    // from the first corner to the third.
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
}

void Mesh::Append(const Mesh& other) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const int index : other.triangles)
        triangles.push_back(base + index);
}

} // namespace engine
