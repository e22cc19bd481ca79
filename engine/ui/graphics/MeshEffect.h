#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Changes the triangles of the graphic on its object each time that they are built.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    /// To be called when a setting has changed.
    void SetVerticesDirty();

    void OnEnabled() override { SetVerticesDirty(); }
    void OnDisabled() override { SetVerticesDirty(); }
};

} // namespace engine
