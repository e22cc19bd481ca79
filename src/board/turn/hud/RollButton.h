#pragma once

#include "engine/ui/controls/Button.h"
#include "foundation/Engine.h"

/// A button that also tells when it is pressed, and when the finger slides off it.
class RollButton : public Button, public IPointerExitHandler {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent&) override;

    /// A finger rests on it, whether or not it took the press.
    bool IsHeld() const { return m_IsHeld; }

    Event<> pressStart;
    Event<> moveOut;

private:
    bool m_IsHeld = false;
};
