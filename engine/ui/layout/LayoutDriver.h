#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A component that sizes or places rectangles before each frame is drawn. All widths are settled before any height.
class LayoutDriver : public Component {
public:
    static void RunAll(const std::vector<LayoutDriver*>& drivers);

    /// Sizes its own object. Runs from the innermost object outwards.
    virtual void Fit(int /*axis*/) {}
    /// Sizes and places its object's children. Runs from the outermost object inwards.
    virtual void Arrange(int /*axis*/) {}

    void OnEnabled() override;
    void OnDisabled() override;
};

/// Lays out an object and all below it at once, for code that must read the result.
void LayOutNow(Object& root);

/// Gives its object the size that its text, picture or layout asks for.
class SizeFitter : public LayoutDriver {
public:
    void Fit(int axis) override;

    bool width = false;
    bool height = false;
};

} // namespace engine
