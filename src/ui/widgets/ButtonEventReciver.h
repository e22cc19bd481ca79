#pragma once

#include "foundation/Engine.h"

/// Passes on the events of a control or an animation, so that a template can route them.
class ButtonEventReciver : public Component {
public:
    void OnPressStart() { onPressStart(); }
    void OnPressEnd() { onPressEnd(); }
    void OnMoveOut() { onMoveOut(); }
    void OnClick() { onClick(); }

    Event<> onPressStart;
    Event<> onPressEnd;
    Event<> onMoveOut;
    Event<> onClick;
};
