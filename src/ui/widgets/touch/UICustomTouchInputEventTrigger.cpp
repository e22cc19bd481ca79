/*
 * Describes the trigger's forwarding flag and its gesture events, so a scene can set them.
 */
#include "ui/widgets/touch/UICustomTouchInputEventTrigger.h"

#include "engine/scene/Describe.h"

DESCRIBE(UICustomTouchInputEventTrigger, Component) {
    FIELD(m_IsSendEventParent);
    FIELD(onLongPress);
    FIELD(onFlick);
    FIELD(onPinche);
    FIELD(onPincheStart);
    FIELD(onPincheEnd);
}
