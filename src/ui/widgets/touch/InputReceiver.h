#pragma once

#include "engine/ui/events/PointerEvent.h"
#include "foundation/Engine.h"

/// Turns the touches on its area, and the back key, into calls of its owner's handlers. While the tutorial is
/// unfinished, its filter drops them unless a tap has been allowed.
class InputReceiver : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    /// Acts as a tap.
    void ExecuteAndroidBackButton();

    void SetTutorialMaskStart();
    void SetTutorialMaskEnd();
    /// The allowance is not used up by a touch.
    void SetTutorialMaskTapOnce(bool flag) { m_isTutorialMaskTapOnce = flag; }
    void SetTutorialMaskEnable(bool flag) { m_isTutorialMaskEnable = flag; }

    Callback<void()> BeginTouchAction;
    Callback<void()> EndTouchAction;

private:
    DESCRIBED;

    bool IsBlocked() const;

    bool m_isTutorialMaskEnable = true;
    bool m_isTutorialMaskTapOnce = false;
};
