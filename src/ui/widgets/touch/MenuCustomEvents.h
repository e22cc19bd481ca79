#pragma once

#include "engine/ui/events/PointerEvent.h"

#include <functional>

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

/// Hands a gesture to one of its handlers. The touch input module sends every gesture through these, so that one
/// object's handlers all hear it the same way.
struct MenuCustomEvents {
    template <class Handler, class Data>
    using EventFunction = std::function<void(Handler&, const Data&)>;

    static void LongPressExecute(ILongPressHandler& handler, const engine::PointerEvent& data) {
        handler.OnLongPress(data);
    }
    static void FlickExecute(IFlickHandler& handler, const FlickEventData& data) { handler.OnFlick(data); }
    static void PincheExecute(IPincheHandler& handler, const PincheEventData& data) { handler.OnPinche(data); }
    static void PincheStartExecute(IPincheHandler& handler, const PincheEventData& data) {
        handler.OnPincheStart(data);
    }
    static void PincheEndExecute(IPincheHandler& handler, const PincheEventData& data) { handler.OnPincheEnd(data); }

    static EventFunction<ILongPressHandler, engine::PointerEvent> LongPressEventHandler() { return LongPressExecute; }
    static EventFunction<IFlickHandler, FlickEventData> FlickEventHandler() { return FlickExecute; }
    static EventFunction<IPincheHandler, PincheEventData> PincheEventHandler() { return PincheExecute; }
    static EventFunction<IPincheHandler, PincheEventData> PincheStartEventHandler() { return PincheStartExecute; }
    static EventFunction<IPincheHandler, PincheEventData> PincheEndEventHandler() { return PincheEndExecute; }
};
