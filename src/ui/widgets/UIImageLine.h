#pragma once

#include "foundation/Engine.h"

/// Stretches its image into a line from itself to another object.
class UIImageLine : public Component {
public:
    /// The side of the image that becomes the line's length.
    enum class Direction { Horizontal, Vertical };

    /// Without a target that is switched on, the line switches itself off. It does not follow the target.
    void Set(Ref<Object> target);

    float m_LineSize = 0;
    Direction m_LineDirection = Direction::Horizontal;
};
