#pragma once

#include "foundation/Engine.h"
#include "ui/widgets/touch/MenuCustomEvents.h"

/// Asks for the gestures made on its object or below it, and turns them into events.
class UICustomTouchInputEventTrigger : public Component,
                                       public ILongPressHandler,
                                       public IFlickHandler,
                                       public IPincheHandler {
public:
    void OnLongPress(const PointerEvent& event) override { onLongPress(event); }
    void OnFlick(const FlickEventData& event) override { onFlick(event); }
    void OnPinche(const PincheEventData& event) override { onPinche(event); }
    void OnPincheStart(const PincheEventData& event) override { onPincheStart(event); }
    void OnPincheEnd(const PincheEventData& event) override { onPincheEnd(event); }

    /// Whether a gesture goes on to the triggers further up.
    bool m_IsSendEventParent = true;
    Event<PointerEvent> onLongPress;
    Event<FlickEventData> onFlick;
    Event<PincheEventData> onPinche;
    Event<PincheEventData> onPincheStart;
    Event<PincheEventData> onPincheEnd;
};
