/*
 * Turns pointer events into press, long-press and click events. A press starts the clock that
 * Update advances, and m_ExecutedLongPressEvent lets a long press fire once and holds back the
 * click after it.
 */
#include "ui/widgets/MultiButton.h"

#include "engine/scene/Describe.h"

DESCRIBE(MultiButton, Button) {
    FIELD_AS("m_UseClickEvent", UseClickEvent);
    FIELD_AS("m_UseLongPressEvent", UseLongPressEvent);
    FIELD_AS("m_UseExitEvent", UseExitEvent);
    FIELD(m_LongPressTime);
    FIELD_AS("m_OnLongPress", onLongPress);
    FIELD_AS("m_OnPressStart", onPressStart);
    FIELD_AS("m_OnPressEnd", onPressEnd);
}

void MultiButton::Initialize() {
    m_PressTime = 0;
    m_ExecutedLongPressEvent = false;
}

void MultiButton::OnPointerDown(PointerEvent& event) {
    Button::OnPointerDown(event);
    Initialize();
    m_IsPress = true;
    onPressStart();
}

void MultiButton::OnPointerUp(PointerEvent& event) {
    Button::OnPointerUp(event);
    m_IsPress = false;
    onPressEnd();
}

void MultiButton::OnPointerExit(PointerEvent&) {
    if (!UseExitEvent) return;
    Initialize();
    // Stops the clock without raising onPressEnd.
    m_IsPress = false;
}

void MultiButton::OnPointerClick(PointerEvent& event) {
    // The flag outlasts the release and is cleared by Initialize, so the click that ends a long
    // press is dropped.
    if (UseClickEvent && !m_ExecutedLongPressEvent) Button::OnPointerClick(event);
}

void MultiButton::OnEnabled() {
    onEnableAction();
}

void MultiButton::OnDisabled() {
    Button::OnDisabled();
    // Otherwise the clock would run on once the button is switched on again.
    m_IsPress = false;
    onDisableAction();
}

void MultiButton::Update() {
    if (!m_IsPress || !UseLongPressEvent || m_ExecutedLongPressEvent) return;
    // With 0.3 seconds and frames of 0.125, the sum reaches 0.375 and fires on the third frame.
    m_PressTime += Time::Delta();
    if (m_PressTime < m_LongPressTime) return;
    m_PressTime = 0;
    onLongPress();
    m_ExecutedLongPressEvent = true;
}
