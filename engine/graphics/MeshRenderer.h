#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Mesh.h"

#include <memory>

namespace engine {

class Material;

/// Shows a mesh made at run time, in its object's own space. Changes to the mesh show in the next frame.
class MeshRenderer : public Drawable {
public:
    void Draw(DrawList& list) override;

    std::shared_ptr<Mesh> mesh;
    /// Null for the default material.
    std::shared_ptr<Material> material;
    Color color{1, 1, 1, 1};
};

} // namespace engine
