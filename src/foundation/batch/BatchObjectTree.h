#pragma once

#include "foundation/batch/BatchObject.h"

#include <map>

namespace engine {
class Camera;
}

namespace BatchManager {

/// Keeps batch objects in a balanced tree by their distance from a camera, so that drawing needs no sorting.
class BatchObjectTree {
public:
    /// With `sortOrder` the far objects come first. Without a camera, distances are taken along z.
    BatchObjectTree(Ref<Camera> batchingCamera, bool sortOrder);

    const Ref<Camera>& batchingCamera() const { return m_BatchingCamera; }
    int vertexCount() const { return m_VertexCount; }
    /// Three for each triangle.
    int triangleCount() const { return m_TriangleCount; }
    int nodeCount() const { return static_cast<int>(m_Nodes.size()); }

    /// An object that is held already takes its new place.
    void Insert(const BatchObjectPtr& object);
    void Remove(const BatchObject& object);
    bool Has(const BatchObject& object) const { return m_Nodes.contains(KeyOf(object)); }
    /// In drawing order.
    void ForEach(const std::function<void(const BatchObject&)>& visit) const;

private:
    using Key = std::pair<float, uint32_t>;

    static Key KeyOf(const BatchObject& object) { return {object.distance, object.uniqueId()}; }
    float CalcDistance(const BatchObject& object) const;
    void Count(const BatchObject& object, int sign);

    Ref<Camera> m_BatchingCamera;
    bool m_SortOrder;
    int m_VertexCount = 0;
    int m_TriangleCount = 0;
    std::map<Key, BatchObjectPtr> m_Nodes;
};

} // namespace BatchManager
