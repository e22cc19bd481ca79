#pragma once

#include "engine/ui/controls/Button.h"
#include "foundation/Engine.h"

/// A button that also tells of the start and the end of a press, and of a long press, which takes the click's place.
/// While it is not interactable it gives no clicks, but still the rest.
class MultiButton : public Button, public IPointerExitHandler {
public:
    Event<>& onClick() { return click; }
    bool IsPressing() const { return m_IsPress; }
    /// Starts the wait for a long press afresh.
    void Initialize();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

    bool UseClickEvent = true;
    bool UseLongPressEvent = true;
    /// Whether sliding off the button cancels the press.
    bool UseExitEvent = true;

    Event<> onLongPress;
    Event<> onPressStart;
    Event<> onPressEnd;
    /// Run after the component has been switched on, and off.
    Callback<void()> onEnableAction;
    Callback<void()> onDisableAction;

private:
    DESCRIBED;

    float m_LongPressTime = 0.3f;
    float m_PressTime = 0;
    bool m_IsPress = false;
    bool m_ExecutedLongPressEvent = false;
};
