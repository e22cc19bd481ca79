/*
 * Ties a sorted object tree to one material and one mesh. The insert, remove and lookup calls go
 * straight to the tree, and CalculateBatch has to run before the mesh shows their effect.
 */
#pragma once

#include "foundation/batch/BatchObjectTree.h"
#include "foundation/batch/IBatchMesh.h"

namespace BatchManager {

/// A batch of objects that share one material.
class MaterialBatchMesh : public IBatchMesh {
public:
    MaterialBatchMesh(Ref<Camera> camera, std::shared_ptr<Material> material, Ref<Object> root, bool sortOrder);

    bool CheckInsertMesh(const BatchObject& batchObject) const override;
    void InsertBatchObject(const BatchObjectPtr& batchObject) override { m_BatchTree.Insert(batchObject); }
    bool HasBatchObject(const BatchObject& batchObject) const override { return m_BatchTree.Has(batchObject); }
    void RemoveBatchObject(const BatchObject& batchObject) override { m_BatchTree.Remove(batchObject); }
    void CalculateBatch() override;
    void DrawBatch(int layer) const override;
    std::shared_ptr<Mesh> mesh() const override { return m_BatchedMesh; }
    std::shared_ptr<Material> material() const override { return m_Material; }

protected:
    // Open to subclasses, since SkinnedBatchMesh walks it in a CalculateBatch of its own.
    BatchObjectTree m_BatchTree;

private:
    std::shared_ptr<Material> m_Material;
    // Made once and refilled in place, so a pointer taken from mesh() stays current.
    std::shared_ptr<Mesh> m_BatchedMesh = std::make_shared<Mesh>();
    Ref<Object> m_RootTransform;
};

} // namespace BatchManager
