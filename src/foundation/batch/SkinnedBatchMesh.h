#pragma once

#include "engine/graphics/SkinnedMeshRenderer.h"
#include "foundation/batch/MaterialBatchMesh.h"

namespace BatchManager {

/// A batch object that follows a scene object.
class SkinnedBatchObject : public BatchObject {
public:
    SkinnedBatchObject(std::shared_ptr<const Mesh> geometry, Vec3 position, Ref<Object> transform,
                       std::shared_ptr<engine::Material> material)
        : BatchObject(std::move(geometry), std::move(material), position), rootTransform(std::move(transform)) {}

    Ref<Object> rootTransform;
};

/// A batch in which each object is a bone. It draws itself, through an object of its own.
class SkinnedBatchMesh : public MaterialBatchMesh {
public:
    SkinnedBatchMesh(Ref<Camera> camera, std::shared_ptr<Material> material, bool sortOrder);
    ~SkinnedBatchMesh() override;

    /// Leaves out the objects that are not SkinnedBatchObjects.
    void CalculateBatch() override;
    void DrawBatch(int /*layer*/) const override {}

private:
    Ref<SkinnedMeshRenderer> m_skinnedMeshRenderer;
};

} // namespace BatchManager
