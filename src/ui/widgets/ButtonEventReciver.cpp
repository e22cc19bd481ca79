/*
 * Makes the four events and the methods that raise them known by name for wiring.
 */
#include "ui/widgets/ButtonEventReciver.h"

#include "engine/scene/Describe.h"

DESCRIBE(ButtonEventReciver, Component) {
    FIELD(onPressStart);
    FIELD(onPressEnd);
    FIELD(onMoveOut);
    FIELD(onClick);
    HANDLER(OnPressStart);
    HANDLER(OnPressEnd);
    HANDLER(OnMoveOut);
    HANDLER(OnClick);
}
