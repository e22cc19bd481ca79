/*
 * Keeps each drawable listed in the running world while enabled, and supplies default visibility
 * tests that subclasses may override.
 */
#include "engine/graphics/Drawable.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Enabled.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"

DESCRIBE(engine::Drawable, engine::Component) {
    OPTIONAL_FIELD(sortingLayer);
    OPTIONAL_FIELD(sortingOrder);
}

namespace engine {

bool Drawable::IsInView(const DrawList&) const {
    // A needless true only costs work, while a wrong false would hide it.
    return true;
}

bool Drawable::IsSeenBy(const Camera& camera) const {
    return camera.Sees(GetObject().Layer());
}

void Drawable::OnEnabled() {
    Enabled<Drawable>::Add(*this);
}

void Drawable::OnDisabled() {
    Enabled<Drawable>::Remove(*this);
}

} // namespace engine
