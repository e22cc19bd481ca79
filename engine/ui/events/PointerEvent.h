#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

/// One finger, from its press to its release, or one turn of the wheel. Points are screen pixels from the lower left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    /// The movement since the frame before.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches; positive is away from the player.
    float wheel = 0;
    /// What is under the finger now.
    Ref<Object> hovered;
    /// The objects that take this press and its drag.
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool isDragging = false;
    /// A handler clears it to keep the release from being a click.
    bool isEligibleForClick = false;
};

// A notice goes to the nearest object, from the one that was hit upwards, with an enabled component that implements its
// interface. The order is down, begin drag, drag, up, click, end drag. A drag that another object takes ends the press
// at once, without a click.

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

struct IWheelHandler {
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(PointerEvent& event) = 0;
};

} // namespace engine
