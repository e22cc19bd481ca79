#include "foundation/batch/BatchObjectTree.h"

#include "engine/graphics/Camera.h"

namespace BatchManager {

BatchObjectTree::BatchObjectTree(Ref<Camera> batchingCamera, bool sortOrder)
    : m_BatchingCamera(std::move(batchingCamera)), m_SortOrder(sortOrder) {}

void BatchObjectTree::Insert(const BatchObjectPtr& object) {
    Remove(*object);
    object->distance = CalcDistance(*object);
    m_Nodes.emplace(KeyOf(*object), object);
    Count(*object, 1);
}

void BatchObjectTree::Remove(const BatchObject& object) {
    if (const auto node = m_Nodes.extract(KeyOf(object))) Count(*node.mapped(), -1);
}

void BatchObjectTree::ForEach(const std::function<void(const BatchObject&)>& visit) const {
    const auto visitNode = [&visit](const auto& node) { visit(*node.second); };
    if (m_SortOrder) {
        std::for_each(m_Nodes.rbegin(), m_Nodes.rend(), visitNode);
    } else {
        std::ranges::for_each(m_Nodes, visitNode);
    }
}

float BatchObjectTree::CalcDistance(const BatchObject& object) const {
    if (!m_BatchingCamera) return std::abs(object.Position.z);
    const Object& eye = m_BatchingCamera->GetObject();
    if (!m_BatchingCamera->orthographic) return glm::distance(object.Position, eye.WorldPosition());
    return std::abs(glm::dot(object.Position, eye.WorldRotation() * Vec3(0, 0, 1)));
}

void BatchObjectTree::Count(const BatchObject& object, int sign) {
    m_VertexCount += sign * object.VertexCount();
    m_TriangleCount += sign * static_cast<int>(object.Geometry->triangles.size());
}

} // namespace BatchManager
