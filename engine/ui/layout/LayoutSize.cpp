/*
 * Settles the length an object asks for on one axis: a LayoutItem whose preferred length is zero
 * or more decides alone, and otherwise the enabled components that implement ILayoutElement
 * compete and the longest wish wins.
 */
#include "engine/ui/layout/LayoutSize.h"

#include "engine/scene/Describe.h"

DESCRIBE(engine::LayoutItem, engine::Component) {
    FIELD(ignore);
    FIELD(preferred);
    FIELD(flexible);
}

namespace engine {

float PreferredLengthOf(const Object& object, int axis) {
    const auto item = object.Get<LayoutItem>();
    if (item && item->preferred[axis] >= 0) return item->preferred[axis];

    // Starting at 0 means that an object without such components asks for nothing, and that a
    // negative wish counts as 0.
    float length = 0;
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (element && component->IsEnabled()) length = std::max(length, element->PreferredLength(axis));
    }
    return length;
}

} // namespace engine
