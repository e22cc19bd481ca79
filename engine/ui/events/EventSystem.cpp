#include "engine/ui/events/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/events/HitTest.h"

namespace engine {
namespace {

template <class Interface>
void Notify(Ref<Object> target, void (Interface::*notice)(PointerEvent&), PointerEvent& event) {
    if (!target) return;
    target->Send<Interface>([&](Interface& handler) { RunGuarded(target->Path(), [&] { (handler.*notice)(event); }); });
}

/// Tells the objects that the finger has left and those that it has entered, but not those above both.
void Hover(PointerEvent& event, Ref<Object> now) {
    const Ref<Object> before = std::exchange(event.hovered, now);
    for (Ref<Object> left = before; left && !(now && now->IsUnder(*left)); left = left ? left->Parent() : nullptr) {
        Notify(left, &IPointerExitHandler::OnPointerExit, event);
    }
    for (Ref<Object> met = now; met && !(before && before->IsUnder(*met)); met = met ? met->Parent() : nullptr) {
        Notify(met, &IPointerEnterHandler::OnPointerEnter, event);
    }
}

} // namespace

EventSystem& EventSystem::Get() {
    return Local<EventSystem>();
}

EventSystem::EventSystem() {
    World::Current().AddToPhase(Phase::Input, [this] { Process(); });
}

bool EventSystem::IsPointerOverUi() const {
    return std::ranges::any_of(m_Pointers, [](const auto& entry) { return !!HitCanvases(entry.second.position); });
}

void EventSystem::Process() {
    if (!FindService<Input>()) return;
    for (const Touch& touch : Service<Input>().Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Press(touch);
        } else if (const auto entry = m_Pointers.find(touch.fingerId); entry != m_Pointers.end()) {
            Move(entry->second, touch);
            if (!touch.IsOver()) continue;
            Release(entry->second, touch.phase == TouchPhase::Canceled);
            m_Pointers.erase(entry);
        }
    }
    TurnWheel();
    processed.Invoke();
}

void EventSystem::Press(const Touch& touch) {
    PointerEvent& event = m_Pointers[touch.fingerId];
    event = {.pointerId = touch.fingerId, .position = touch.position, .pressPosition = touch.position};
    Hover(event, HitTest(touch.position));
    event.isEligibleForClick = true;
    event.pressed = FindHandler<IPointerDownHandler>(event.hovered);
    if (!event.pressed) event.pressed = FindHandler<IPointerClickHandler>(event.hovered);
    event.dragged = FindHandler<IDragHandler>(event.hovered);
    Notify(event.pressed, &IPointerDownHandler::OnPointerDown, event);
}

void EventSystem::Move(PointerEvent& event, const Touch& touch) {
    event.delta = touch.position - event.position;
    event.position = touch.position;
    Hover(event, HitTest(touch.position));
    if (!event.dragged || event.delta == Vec2(0)) return;
    if (!event.isDragging && glm::distance(event.position, event.pressPosition) >= dragThreshold) BeginDrag(event);
    if (event.isDragging) Notify(event.dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::BeginDrag(PointerEvent& event) {
    event.isDragging = true;
    Notify(event.dragged, &IBeginDragHandler::OnBeginDrag, event);
    if (event.pressed == event.dragged) return;
    event.isEligibleForClick = false;
    Notify(std::exchange(event.pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
}

void EventSystem::Release(PointerEvent& event, bool isCanceled) {
    if (isCanceled) event.isEligibleForClick = false;
    Notify(event.pressed, &IPointerUpHandler::OnPointerUp, event);
    if (event.isEligibleForClick && event.pressed == FindHandler<IPointerClickHandler>(event.hovered)) {
        Notify(event.pressed, &IPointerClickHandler::OnPointerClick, event);
    }
    if (event.isDragging) Notify(event.dragged, &IEndDragHandler::OnEndDrag, event);
    Hover(event, nullptr);
}

void EventSystem::TurnWheel() {
    const Input& input = Service<Input>();
    if (input.Wheel() == 0) return;
    PointerEvent event{.position = input.PointerPosition(), .wheel = input.Wheel()};
    event.hovered = HitTest(event.position);
    Notify(FindHandler<IWheelHandler>(event.hovered), &IWheelHandler::OnWheel, event);
}

} // namespace engine
