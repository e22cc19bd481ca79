#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/events/PointerEvent.h"

namespace engine {

/// Something that the player operates. It shows by itself that it is pressed or switched off.
class Control : public Component, public IPaintModifier, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Also false while a canvas group above it is locked.
    bool IsInteractable() const;
    bool IsPressed() const { return m_IsPressed; }

    void ModifyPaint(PaintState& state) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDisabled() override;

    bool interactable = true;
    /// Whether it is drawn grey while it is not interactable.
    bool greys = true;
    /// Whether it shrinks and darkens a little while it is pressed.
    bool squash = true;

private:
    bool m_IsPressed = false;
};

} // namespace engine
