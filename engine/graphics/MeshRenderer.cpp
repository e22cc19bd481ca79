/*
 * Adds its mesh to the list under the object's current world matrix, with `color` as a tint over
 * the material.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"

DESCRIBE(engine::MeshRenderer, engine::Drawable) {
    OPTIONAL_FIELD(color);
}

namespace engine {

void MeshRenderer::Draw(DrawList& list) {
    if (mesh) list.Add(*mesh, GetObject().LocalToWorld(), {.material = material.get(), .tint = ToPixel(color)});
}

} // namespace engine
