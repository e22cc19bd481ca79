/*
 * Distributes objects over batch meshes and rebuilds those meshes on request. A rebuild merges the
 * mesh and then passes it to RefreshBatchMesh, the hook through which a subclass shows it. Without
 * `refresh`, an add or a removal changes only what the mesh holds, not its merged result.
 */
#include "foundation/batch/BatchDrawerBase.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Describe.h"
#include "foundation/batch/MaterialBatchMesh.h"

DESCRIBE(BatchManager::BatchDrawerBase, Component) {
    OPTIONAL_FIELD(m_MainCamera);
    FIELD(m_SortType);
}

namespace BatchManager {

void BatchDrawerBase::AddBatch(const BatchObjectPtr& batchObject, bool refresh) {
    IBatchMesh& mesh = MeshFor(*batchObject);
    mesh.InsertBatchObject(batchObject);
    if (refresh) Rebuild(mesh);
}

void BatchDrawerBase::RemoveBatch(const BatchObjectPtr& batchObject, bool refresh) {
    if (!batchObject) return;
    for (const auto& mesh : m_BatchMeshs) {
        if (!mesh->HasBatchObject(*batchObject)) continue;
        // A mesh that loses its last object stays in the list.
        mesh->RemoveBatchObject(*batchObject);
        if (refresh) Rebuild(*mesh);
        return;
    }
}

void BatchDrawerBase::CalculateBatch() {
    for (const auto& mesh : m_BatchMeshs) {
        Rebuild(*mesh);
    }
}

void BatchDrawerBase::ClearBatch() {
    for (const auto& mesh : m_BatchMeshs) {
        // The hook runs while the mesh still exists, because a subclass may find its own data by
        // the mesh's address.
        RemoveBatchMesh(*mesh);
    }
    m_BatchMeshs.clear();
}

IBatchMesh& BatchDrawerBase::MeshFor(const BatchObject& batchObject) {
    for (const auto& mesh : m_BatchMeshs) {
        if (mesh->CheckInsertMesh(batchObject)) return *mesh;
    }
    // The camera and sort order are handed over only here, when the mesh is made.
    m_BatchMeshs.push_back(
        std::make_unique<MaterialBatchMesh>(m_MainCamera, batchObject.Material, GetObject(), m_SortType));
    return *m_BatchMeshs.back();
}

void BatchDrawerBase::Rebuild(IBatchMesh& mesh) {
    mesh.CalculateBatch();
    RefreshBatchMesh(mesh);
}

} // namespace BatchManager
