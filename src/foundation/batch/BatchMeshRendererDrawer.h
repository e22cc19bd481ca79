#pragma once

#include "foundation/batch/BatchDrawerBase.h"

namespace engine {
class MeshRenderer;
}

namespace BatchManager {

/// A drawer that shows each mesh through a child object on its own layer, sorted like any other sprite.
class BatchMeshRendererDrawer : public BatchDrawerBase {
protected:
    void RefreshBatchMesh(const IBatchMesh& batchMesh) override;
    void RemoveBatchMesh(const IBatchMesh& batchMesh) override;

private:
    DESCRIBED;

    std::string m_SortingLayer;
    int m_SortingOrder = 0;
    std::map<const IBatchMesh*, Ref<MeshRenderer>> m_MeshFilterDictionary;
};

} // namespace BatchManager
