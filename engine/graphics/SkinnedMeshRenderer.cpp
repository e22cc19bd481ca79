/*
 * Rebuilds `mesh` at each late update as a fresh copy of `restMesh`, moving the vertices by their
 * bones' current places, so no error builds up from frame to frame.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

#include "engine/scene/Object.h"

namespace engine {

void SkinnedMeshRenderer::LateUpdate() {
    if (!restMesh) return;
    mesh = std::make_shared<Mesh>(*restMesh);
    const Mat4 toOwnSpace = glm::inverse(GetObject().LocalToWorld());
    auto vertex = mesh->vertices.begin();
    for (const Bone& bone : bones) {
        // The piece of a bone that is gone shrinks to nothing.
        const Mat4 pose = bone.object ? toOwnSpace * bone.object->LocalToWorld() * bone.bindPose : Mat4(0);
        // The iterator runs on across bones: counts of 4 and 3 take vertices 0 to 3 and 4 to 6.
        // Vertices beyond the last count keep their rest position.
        for (int count = 0; count < bone.vertexCount && vertex != mesh->vertices.end(); ++count, ++vertex) {
            vertex->position = pose * Vec4(vertex->position, 1);
        }
    }
}

} // namespace engine
