/*
 * Follows the first finger each time the event system has processed its input, and recognises long
 * presses and flicks. BeginPress records the object under the finger, and Deliver sends both
 * gestures to that object and up through its parents, even when a flick ends elsewhere.
 */
#include "ui/widgets/touch/UICustomTouchInputModule.h"

#include "engine/scene/Describe.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/iPhoneScreen.h"
#include "ui/widgets/touch/UICustomTouchInputEventTrigger.h"

DESCRIBE(UICustomTouchInputModule, Component) {
    FIELD(LongPressTime);
    FIELD(FlickDistance);
}

namespace {

constexpr int FirstFinger = 0;

template <class Handler, class Gesture>
void Deliver(Ref<Object> pressed, const MenuCustomEvents::EventFunction<Handler, Gesture>& execute,
             const Gesture& gesture) {
    // Objects without a trigger are passed over, and the first trigger that does not forward ends
    // the climb. A press on nothing delivers nothing.
    for (Ref<Object> object = pressed; object; object = object->Parent()) {
        const auto trigger = object->Get<UICustomTouchInputEventTrigger>();
        if (!trigger) continue;
        object->Send<Handler>([&](Handler& handler) { execute(handler, gesture); });
        // Tested again because a handler may have removed the trigger during Send.
        if (!trigger || !trigger->m_IsSendEventParent) return;
    }
}

} // namespace

void UICustomTouchInputModule::OnEnabled() {
    EventSystem::Get().processed.Add(this, &UICustomTouchInputModule::Process);
}

void UICustomTouchInputModule::OnDisabled() {
    EventSystem::Get().processed.Remove(this);
    // A finger still down when the module is enabled again then counts as a new press, not as the
    // old one continued.
    m_IsPressed = false;
}

void UICustomTouchInputModule::Process() {
    const auto& pointers = EventSystem::Get().Pointers();
    const auto finger = pointers.find(FirstFinger);
    const bool wasPressed = std::exchange(m_IsPressed, finger != pointers.end());
    if (!m_IsPressed) return;

    if (wasPressed) {
        CheckLongPress(finger->second);
        CheckFlick(finger->second);
    } else {
        BeginPress(finger->second);
    }
}

void UICustomTouchInputModule::BeginPress(const PointerEvent& event) {
    m_PointerEnterObject = event.hovered;
    m_IsLongPressCheck = true;
    m_LongPressCheckTimer = 0;
    m_FlickStartPosition = event.position;
}

void UICustomTouchInputModule::CheckLongPress(const PointerEvent& event) {
    // Leaving the object rules out a long press until the next press, even if the finger comes
    // back.
    if (event.hovered != m_PointerEnterObject) m_IsLongPressCheck = false;
    if (!m_IsLongPressCheck) return;
    m_LongPressCheckTimer += Time::Delta();
    if (m_LongPressCheckTimer < LongPressTime) return;
    // Cleared before delivery, so one press reports at most one long press.
    m_IsLongPressCheck = false;
    Deliver(m_PointerEnterObject, MenuCustomEvents::LongPressEventHandler(), event);
}

void UICustomTouchInputModule::CheckFlick(const PointerEvent& event) {
    // With a scaler of 2, a travel of 640 becomes 320, just enough at the default distance.
    const Vec2 travel = (event.position - m_FlickStartPosition) / iPhoneScreen::GetTouchScaler();
    if (glm::length(travel) < FlickDistance) return;
    // Measuring restarts here, so one long stroke can give several flicks. There is no time limit,
    // and a slow drag counts too.
    m_FlickStartPosition = event.position;
    const FlickEventData flick{glm::degrees(std::atan2(travel.y, travel.x))};
    Deliver(m_PointerEnterObject, MenuCustomEvents::FlickEventHandler(), flick);
}
