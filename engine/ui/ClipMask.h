#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/events/HitTest.h"

namespace engine {

/// Cuts what is drawn on and below its object to the object's rectangle. What is cut off cannot be touched.
class ClipMask : public Component, public IPaintModifier, public IHitFilter {
public:
    void ModifyPaint(PaintState& state) override { state.clips = true; }
    bool AcceptsHit(Vec2 screenPoint) const override;
};

} // namespace engine
