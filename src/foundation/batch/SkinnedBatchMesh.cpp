/*
 * Builds one mesh from many moving pieces and hands it to a skinned renderer on a scene object
 * made for this batch. The base class gets no root, because the bones place the pieces.
 */
#include "foundation/batch/SkinnedBatchMesh.h"

#include <glm/ext/matrix_transform.hpp>

namespace BatchManager {

SkinnedBatchMesh::SkinnedBatchMesh(Ref<Camera> camera, std::shared_ptr<Material> material, bool sortOrder)
    : MaterialBatchMesh(std::move(camera), std::move(material), {}, sortOrder),
      m_skinnedMeshRenderer(Object::Create("SkinnedBatchMesh")->Add<SkinnedMeshRenderer>()) {}

SkinnedBatchMesh::~SkinnedBatchMesh() {
    // The scene object was created by the constructor, so it is destroyed along with the batch.
    if (m_skinnedMeshRenderer) m_skinnedMeshRenderer->GetObject().Destroy();
}

void SkinnedBatchMesh::CalculateBatch() {
    SkinnedMeshRenderer& renderer = *m_skinnedMeshRenderer;
    renderer.bones.clear();
    mesh()->Clear();
    auto iterator = m_BatchTree.CreateIterator();
    for (const BatchObject* object = iterator.First(); object; object = iterator.Next()) {
        const auto* piece = dynamic_cast<const SkinnedBatchObject*>(object);
        if (!piece) continue;
        mesh()->Append(*piece->Geometry);
        // Bones follow the order of the appended geometry: pieces with 4 and 6 vertices cover
        // vertices 0 to 3 and 4 to 9.
        renderer.bones.push_back(
            {piece->rootTransform, glm::translate(Mat4(1), piece->Position), piece->VertexCount()});
    }
    renderer.restMesh = mesh();
    renderer.material = material();
}

} // namespace BatchManager
