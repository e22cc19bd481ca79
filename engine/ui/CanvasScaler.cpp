/*
 * Turns a screen size into pixels per canvas unit by dividing it by the reference size, of which
 * neither side counts as less than 1.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/Describe.h"

DESCRIBE(engine::CanvasScaler, engine::Component) {
    OPTIONAL_FIELD(reference);
    OPTIONAL_FIELD(match);
}

namespace engine {

float CanvasScaler::FactorFor(Vec2 screen) const {
    const Vec2 factor = screen / glm::max(reference, Vec2(1));
    // A screen of 2668 x 1125 against 1334 x 750 gives 2 and 1.5; the smaller is taken, and the
    // canvas becomes about 1779 x 750 units.
    if (match == ScreenMatch::Expand) return std::min(factor.x, factor.y);
    return match == ScreenMatch::Width ? factor.x : factor.y;
}

} // namespace engine
