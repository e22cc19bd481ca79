/*
 * Turns pointer events into pressStart and moveOut, and remembers whether the finger still rests
 * on the button after each of them.
 */
#include "board/turn/hud/RollButton.h"

#include "engine/scene/Describe.h"

DESCRIBE(RollButton, Button) {
    FIELD(pressStart);
    FIELD(moveOut);
}

void RollButton::OnPointerDown(PointerEvent& event) {
    Button::OnPointerDown(event);
    m_IsHeld = true;
    pressStart();
}

void RollButton::OnPointerUp(PointerEvent& event) {
    Button::OnPointerUp(event);
    m_IsHeld = false;
}

void RollButton::OnPointerExit(PointerEvent&) {
    m_IsHeld = false;
    moveOut();
}
