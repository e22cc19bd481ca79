#pragma once

#include "foundation/batch/BatchObjectTree.h"

namespace BatchManager {

/// Merges objects of one material in world space, without their scales and colours.
class BatchMesh {
public:
    BatchMesh(Ref<Camera> camera, std::shared_ptr<Material> material, bool sortOrder)
        : m_Material(std::move(material)), m_BatchTree(std::move(camera), sortOrder) {}

    bool CheckInsertMesh(const Material* material, const std::vector<Vertex>& vertecis) const;
    void InsertBatchObject(const BatchObjectPtr& batchObject) { m_BatchTree.Insert(batchObject); }
    void RemoveBatchObject(const BatchObject& batchObject) { m_BatchTree.Remove(batchObject); }
    void CalculateBatch();
    void DrawBatch(int layer) const;

    /// Puts the tree's objects into `batched` in its order, each moved to its place but neither scaled nor tinted.
    static void PlaceObjects(const BatchObjectTree& tree, Mesh& batched);

private:
    std::shared_ptr<Material> m_Material;
    std::shared_ptr<Mesh> m_BatchedMesh = std::make_shared<Mesh>();
    BatchObjectTree m_BatchTree;
};

} // namespace BatchManager
