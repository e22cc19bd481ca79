#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CanvasPainter.h"

namespace engine {

/// Fades or locks everything on and below its object. Locked controls keep their look.
class CanvasGroup : public Component, public IPaintModifier {
public:
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool hit = true;
    };

    /// What the groups on and above an object do to it together.
    static Effect EffectOn(const Object& object);

    void ModifyPaint(PaintState& state) override;

    float alpha = 1;
    /// When false, controls still take touches but do not act on them.
    bool interactable = true;
    /// When false, touches pass through.
    bool hit = true;
    bool ignoreParents = false;
};

} // namespace engine
