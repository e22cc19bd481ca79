/*
 * Merges the objects of a tree into one mesh, in the tree's order, and draws it. Inserts and
 * removals show only after the next CalculateBatch.
 */
#include "foundation/batch/BatchMesh.h"

#include "engine/graphics/Graphics.h"

namespace BatchManager {

bool BatchMesh::CheckInsertMesh(const Material* material, const std::vector<Vertex>& vertecis) const {
    // The limit itself is refused: 64996 vertices and 4 more make 65000, which does not fit.
    return material == m_Material.get() &&
           m_BatchTree.vertexCount() + std::ssize(vertecis) < BatchUtility::meshVertexLimit;
}

void BatchMesh::CalculateBatch() {
    PlaceObjects(m_BatchTree, *m_BatchedMesh);
}

void BatchMesh::PlaceObjects(const BatchObjectTree& tree, Mesh& batched) {
    batched.Clear();
    auto iterator = tree.CreateIterator();
    for (const BatchObject* object = iterator.First(); object; object = iterator.Next()) {
        // A copy, because the geometry may be shared with other objects.
        Mesh placed = *object->Geometry;
        for (Vertex& vertex : placed.vertices) {
            vertex = {vertex.position + object->Position, vertex.uv};
        }
        batched.Append(placed);
    }
}

void BatchMesh::DrawBatch(int layer) const {
    Graphics::DrawMesh(m_BatchedMesh, Mat4(1), m_Material, layer);
}

} // namespace BatchManager
