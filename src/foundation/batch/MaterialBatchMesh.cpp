/*
 * Merges the objects of one material into a single mesh and draws it with the root object's
 * transform. Insertions and removals reach the tree first; CalculateBatch then walks the tree in
 * its sort order and refills the mesh.
 */
#include "foundation/batch/MaterialBatchMesh.h"

#include "engine/graphics/Graphics.h"

namespace BatchManager {

MaterialBatchMesh::MaterialBatchMesh(Ref<Camera> camera, std::shared_ptr<Material> material, Ref<Object> root,
                                     bool sortOrder)
    : m_BatchTree(std::move(camera), sortOrder), m_Material(std::move(material)), m_RootTransform(std::move(root)) {}

bool MaterialBatchMesh::CheckInsertMesh(const BatchObject& batchObject) const {
    // The sum must stay below the limit, so an object that would just reach it is refused.
    return batchObject.Material == m_Material &&
           m_BatchTree.vertexCount() + batchObject.VertexCount() < BatchUtility::meshVertexLimit;
}

void MaterialBatchMesh::CalculateBatch() {
    m_BatchedMesh->Clear();
    m_BatchedMesh->vertices.reserve(m_BatchTree.vertexCount());
    m_BatchedMesh->triangles.reserve(m_BatchTree.triangleCount());
    auto iterator = m_BatchTree.CreateIterator();
    for (const BatchObject* object = iterator.First(); object; object = iterator.Next()) {
        object->AppendTo(*m_BatchedMesh);
    }
    // The next CheckInsertMesh and the next reserve go by these built sizes.
    m_BatchTree.vertexUpdate(static_cast<int>(m_BatchedMesh->vertices.size()));
    m_BatchTree.triangleUpdate(static_cast<int>(m_BatchedMesh->triangles.size()));
}

void MaterialBatchMesh::DrawBatch(int layer) const {
    // The root must be set here. SkinnedBatchMesh passes none and overrides this method.
    Graphics::DrawMesh(m_BatchedMesh, m_RootTransform->LocalToWorld(), m_Material, layer);
}

} // namespace BatchManager
