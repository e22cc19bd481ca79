/*
 * Shows each batch mesh through a child object with a MeshRenderer, made at the mesh's first
 * refresh and remembered under the mesh's address. Later refreshes replace only the drawn mesh, so
 * material, layer and sorting stay as they were set at first.
 */
#include "foundation/batch/BatchMeshRendererDrawer.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Describe.h"

DESCRIBE(BatchManager::BatchMeshRendererDrawer, BatchManager::BatchDrawerBase) {
    FIELD(m_SortingLayer);
    FIELD(m_SortingOrder);
}

namespace BatchManager {

void BatchMeshRendererDrawer::RefreshBatchMesh(const IBatchMesh& batchMesh) {
    Ref<MeshRenderer>& renderer = m_MeshFilterDictionary[&batchMesh];
    if (!renderer) {
        const std::shared_ptr<Material> material = batchMesh.material();
        const Ref<Object> child = Object::Create(material ? material->name : "Batch", GetObject());
        child->SetLayer(GetObject().Layer());
        renderer = child->Add<MeshRenderer>();
        renderer->material = material;
        renderer->sortingLayer = m_SortingLayer;
        renderer->sortingOrder = m_SortingOrder;
    }
    renderer->mesh = batchMesh.mesh();
}

void BatchMeshRendererDrawer::RemoveBatchMesh(const IBatchMesh& batchMesh) {
    // Taking the entry out matters, as a later mesh could be allocated at the same address and
    // would find the old renderer.
    const auto entry = m_MeshFilterDictionary.extract(&batchMesh);
    if (entry && entry.mapped()) entry.mapped()->GetObject().DestroyNow();
}

} // namespace BatchManager
