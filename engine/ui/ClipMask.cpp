/*
 * Accepts a touch only where it falls within the object's rectangle as that appears on the screen.
 */
#include "engine/ui/ClipMask.h"

#include "engine/scene/Describe.h"
#include "engine/ui/ScreenSpace.h"

DESCRIBE(engine::ClipMask, engine::Component) {}

namespace engine {

bool ClipMask::AcceptsHit(Vec2 screenPoint) const {
    return CoversScreenPoint(GetObject(), screenPoint);
}

} // namespace engine
