#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Which side of the reference size meets the screen's. With Expand the canvas is never smaller than the reference.
enum class ScreenMatch { Expand, Width, Height };

/// Scales the canvas on its object, so that a layout made for one size suits any screen.
class CanvasScaler : public Component {
public:
    /// Pixels to one canvas unit on a screen of this size.
    float FactorFor(Vec2 screen) const;

    Vec2 reference{1334, 750};
    ScreenMatch match = ScreenMatch::Expand;
};

} // namespace engine
