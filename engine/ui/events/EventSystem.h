#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/PointerEvent.h"

#include <map>

namespace engine {

struct Touch;

/// Turns each frame's touches and wheel into pointer notices. It runs from the moment that a canvas is enabled.
class EventSystem {
public:
    static EventSystem& Get();

    EventSystem();

    /// The fingers that are down, by id.
    const std::map<int, PointerEvent>& Pointers() const { return m_Pointers; }
    /// Whether any finger is on a canvas.
    bool IsPointerOverUi() const;

    /// Screen pixels that a finger must travel before it drags.
    float dragThreshold = 10;
    /// Raised each frame after the standard notices, for those who recognise further gestures.
    Event<> processed;

private:
    void Process();
    void Press(const Touch& touch);
    void Move(PointerEvent& event, const Touch& touch);
    void BeginDrag(PointerEvent& event);
    void Release(PointerEvent& event, bool isCanceled);
    void TurnWheel();

    std::map<int, PointerEvent> m_Pointers;
};

/// The nearest object, from `start` upwards, with a running component that implements `Interface`.
template <class Interface>
Ref<Object> FindHandler(const Ref<Object>& start) {
    for (Object* object = start.Get(); object; object = object->ParentPointer()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Interface*>(component.get())) return object;
        }
    }
    return {};
}

} // namespace engine
