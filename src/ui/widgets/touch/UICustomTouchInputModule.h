#pragma once

#include "foundation/Engine.h"

namespace engine {
struct PointerEvent;
} // namespace engine

/// Recognises the first finger's long press and flicks, for the triggers on and above the object that it pressed.
class UICustomTouchInputModule : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    float LongPressTime = 1;
    /// In units of the base screen.
    float FlickDistance = 320;

private:
    void Process();
    void BeginPress(const PointerEvent& event);
    void CheckLongPress(const PointerEvent& event);
    void CheckFlick(const PointerEvent& event);

    bool m_IsPressed = false;
    Ref<Object> m_PointerEnterObject;
    bool m_IsLongPressCheck = false;
    float m_LongPressCheckTimer = 0;
    Vec2 m_FlickStartPosition{0};
};
