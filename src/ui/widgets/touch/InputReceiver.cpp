/*
 * Passes presses, releases and the back key to the owner's two actions, unless the tutorial mask
 * blocks them.
 */
#include "ui/widgets/touch/InputReceiver.h"

#include "engine/scene/Describe.h"
#include "ui/hud/HudTutorial.h"

DESCRIBE(InputReceiver, Component) {
    FIELD(m_isTutorialMaskEnable);
    FIELD(m_isTutorialMaskTapOnce);
}

void InputReceiver::OnPointerDown(PointerEvent&) {
    if (!IsBlocked()) BeginTouchAction();
}

void InputReceiver::OnPointerUp(PointerEvent&) {
    if (!IsBlocked()) EndTouchAction();
}

void InputReceiver::ExecuteAndroidBackButton() {
    // Only the end action runs here; no begin action precedes it.
    if (!IsBlocked()) EndTouchAction();
}

void InputReceiver::SetTutorialMaskStart() {
    m_isTutorialMaskEnable = true;
    // A tap allowed under an earlier mask must not carry over to this one.
    m_isTutorialMaskTapOnce = false;
}

void InputReceiver::SetTutorialMaskEnd() {
    m_isTutorialMaskEnable = false;
    m_isTutorialMaskTapOnce = false;
}

bool InputReceiver::IsBlocked() const {
    return m_isTutorialMaskEnable && !m_isTutorialMaskTapOnce && HudTutorial::IsUnfinished();
}
