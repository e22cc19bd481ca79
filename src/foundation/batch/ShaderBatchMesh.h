#pragma once

#include "foundation/batch/BatchMesh.h"
#include "foundation/batch/IBatchMesh.h"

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
    /// The objects of one main texture, in a list of blocks that starts with the newest.
    struct BatchPropertyBlock {
        BatchPropertyBlock(Ref<Camera> batchingCamera, const Material& shared, AssetPtr<Texture> mainTexture,
                           bool sortOrder);

        AssetPtr<Texture> MainTexture;
        BatchObjectTree BatchTree;
        std::shared_ptr<Mesh> BatchedMesh = std::make_shared<Mesh>();
        /// The batch's material, with this block's texture.
        std::shared_ptr<Material> BlockMaterial;
        std::unique_ptr<BatchPropertyBlock> Child;
    };

    BatchPropertyBlock* GetBatchPropertyBlock(const Material& material) const;

    Ref<Camera> m_BatchingCamera;
    std::shared_ptr<Material> m_Material;
    bool m_sortOrder;
    std::shared_ptr<Mesh> m_BatchedMesh = std::make_shared<Mesh>();
    std::unique_ptr<BatchPropertyBlock> m_RootBlock;
};

} // namespace BatchManager
