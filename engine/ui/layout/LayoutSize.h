#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that has a wish for its object's size. Axis 0 is x and axis 1 is y.
class ILayoutElement {
public:
    virtual float PreferredLength(int axis) = 0;

protected:
    ~ILayoutElement() = default;
};

/// Says how a layout treats its object.
class LayoutItem : public Component {
public:
    bool ignore = false;
    /// Overrides the wishes of the object's other components; negative for no override.
    Vec2 preferred{-1};
    /// Its share of the spare room.
    Vec2 flexible{0};
};

/// The greatest wish of an object's components.
float PreferredLengthOf(const Object& object, int axis);

} // namespace engine
