#pragma once

#include "engine/graphics/MeshRenderer.h"

namespace engine {

/// Shows a mesh whose vertices follow other objects, each vertex one of them.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    struct Bone {
        Ref<Object> object;
        /// From the mesh's space to the bone's.
        Mat4 bindPose{1};
        /// The bones take the vertices in order.
        int vertexCount = 0;
    };

    void LateUpdate() override;

    std::shared_ptr<const Mesh> restMesh;
    std::vector<Bone> bones;
};

} // namespace engine
