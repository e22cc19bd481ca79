#pragma once

#include "engine/ui/events/PointerEvent.h"

// The gestures beyond tap and drag, and the interfaces of those who hear them.

struct FlickEventData {
    /// The direction in degrees, despite its name: 0 is right and 90 is up.
    float Radian = 0;
};

/// The distances between two fingers. Nothing recognises a pinch on the menus so far.
struct PincheEventData {
    PincheEventData() = default;
    PincheEventData(engine::Vec2 firstStart, engine::Vec2 secondStart, engine::Vec2 first, engine::Vec2 second)
        : StartDistance(glm::distance(firstStart, secondStart)), CurrentDistance(glm::distance(first, second)) {}

    float StartDistance = 0;
    float CurrentDistance = 0;
};

struct ILongPressHandler {
    virtual ~ILongPressHandler() = default;
    virtual void OnLongPress(const engine::PointerEvent& event) = 0;
};

struct IFlickHandler {
    virtual ~IFlickHandler() = default;
    virtual void OnFlick(const FlickEventData& event) = 0;
};

struct IPincheHandler {
    virtual ~IPincheHandler() = default;
    virtual void OnPinche(const PincheEventData& event) = 0;
    virtual void OnPincheStart(const PincheEventData& event) = 0;
    virtual void OnPincheEnd(const PincheEventData& event) = 0;
};
