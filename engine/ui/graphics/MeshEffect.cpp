/*
 * Asks the graphic on the same object to rebuild its triangles, and does nothing where there is
 * none.
 */
#include "engine/ui/graphics/MeshEffect.h"

#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Graphic.h"

DESCRIBE(engine::MeshEffect, engine::Component) {}

namespace engine {

void MeshEffect::SetVerticesDirty() {
    if (const auto graphic = GetObject().Get<Graphic>()) graphic->SetVerticesDirty();
}

} // namespace engine
