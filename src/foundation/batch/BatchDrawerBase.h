#pragma once

#include "foundation/batch/IBatchMesh.h"

namespace engine {
class Camera;
}

namespace BatchManager {

/// Merges the objects that it is given into one mesh for each material. Change many without `refresh`, then call
/// CalculateBatch once.
class BatchDrawerBase : public Component {
public:
    void AddBatch(const BatchObjectPtr& batchObject, bool refresh);
    /// Does nothing for null, or for an object that it does not hold.
    void RemoveBatch(const BatchObjectPtr& batchObject, bool refresh);
    void CalculateBatch();
    void ClearBatch();

protected:
    void OnCreated() override { OnAwake(); }
    virtual void OnAwake() {}
    /// Shows a mesh that has just been built.
    virtual void RefreshBatchMesh(const IBatchMesh&) {}
    /// Drops what shows a mesh that is about to be discarded.
    virtual void RemoveBatchMesh(const IBatchMesh&) {}

    Ref<Camera> m_MainCamera;
    /// Whether far objects are drawn first.
    bool m_SortType = true;
    std::vector<std::unique_ptr<IBatchMesh>> m_BatchMeshs;

private:
    DESCRIBED;

    IBatchMesh& MeshFor(const BatchObject& batchObject);
    void Rebuild(IBatchMesh& mesh);
};

} // namespace BatchManager
