/*
 * Passes a click on to its listeners while the control is interactable, and finds the button's
 * face, with the object's own image as the fallback.
 */
#include "engine/ui/controls/Button.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(engine::Button, engine::Control) {
    FIELD(click);
    OPTIONAL_FIELD(image);
}

namespace engine {

Ref<Image> Button::GetImage() const {
    return image ? image : GetObject().Get<Image>();
}

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) click.Invoke();
}

} // namespace engine
