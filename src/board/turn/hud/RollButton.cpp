#include "board/turn/hud/RollButton.h"

#include "engine/scene/Describe.h"

DESCRIBE(RollButton, Button) {
    FIELD(pressStart);
    FIELD(moveOut);
}

void RollButton::OnPointerDown(PointerEvent& event) {
    Button::OnPointerDown(event);
    pressStart();
}
