#pragma once

#include "foundation/batch/BatchMesh.h"
#include "foundation/batch/IBatchMesh.h"

#include <list>

namespace BatchManager {

/// A batch of objects whose materials share one shader, in a block for each main texture.
class ShaderBatchMesh : public IBatchMesh {
public:
    ShaderBatchMesh(Ref<Camera> camera, std::shared_ptr<Material> material, bool sortOrder)
        : m_BatchingCamera(std::move(camera)), m_Material(std::move(material)), m_sortOrder(sortOrder) {}

    bool CheckInsertMesh(const BatchObject& batchObject) const override;
    void InsertBatchObject(const BatchObjectPtr& batchObject) override;
    bool HasBatchObject(const BatchObject& batchObject) const override;
    void RemoveBatchObject(const BatchObject& batchObject) override;
    void CalculateBatch() override;
    void DrawBatch(int layer) const override;

    /// All the blocks in one.
    std::shared_ptr<Mesh> mesh() const override { return m_BatchedMesh; }
    std::shared_ptr<Material> material() const override { return m_Material; }

private:
    /// Its material is this batch's, with the block's own texture.
    using BatchPropertyBlock = BatchMesh;

    BatchPropertyBlock* GetBatchPropertyBlock(const Material& material) const;

    Ref<Camera> m_BatchingCamera;
    std::shared_ptr<Material> m_Material;
    bool m_sortOrder;
    std::shared_ptr<Mesh> m_BatchedMesh = std::make_shared<Mesh>();
    /// The newest first.
    std::list<std::unique_ptr<BatchPropertyBlock>> m_Blocks;
};

} // namespace BatchManager
