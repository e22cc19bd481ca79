/*
 * Tracks whether a control may act and is pressed, and turns this into changes of the paint state,
 * which reach its children as well.
 */
#include "engine/ui/controls/Control.h"

#include "engine/scene/Describe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(engine::Control, engine::Component) {
    FIELD(interactable);
    FIELD(greys);
    FIELD(squash);
}

namespace engine {
namespace {

constexpr float PressedScale = 0.95f;
constexpr float PressedBrightness = 0.92f;

} // namespace

bool Control::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::EffectOn(GetObject()).interactable;
}

void Control::ModifyPaint(PaintState& state) {
    // Tests the field and not IsInteractable, so that a control locked by a canvas group keeps its
    // colours.
    if (!interactable && greys) state.greyed = true;
    if (!m_IsPressed || !squash) return;
    const RectTransform& rect = RectTransform::Of(GetObject());
    const Vec3 centre((rect.LowerLeft() + rect.UpperRight()) / 2.0f, 0);
    // Shrinks about the centre and not the pivot: a centre at x = 100 is first shifted by 5, and 5
    // + 0.95 * 100 is 100 again.
    state.toWorld = glm::scale(glm::translate(state.toWorld, centre * (1 - PressedScale)), Vec3(PressedScale));
    state.brightness *= PressedBrightness;
}

void Control::OnPointerDown(PointerEvent&) {
    // A press that begins while the control is locked does not show.
    m_IsPressed = IsInteractable();
}

void Control::OnPointerUp(PointerEvent&) {
    m_IsPressed = false;
}

void Control::OnDisabled() {
    m_IsPressed = false;
}

} // namespace engine
