#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {

class Camera;
class DrawList;

/// A component that draws. Each camera that sees it sorts it by sorting layer, then by sorting order, then far to
/// near. A subclass that overrides OnEnabled or OnDisabled calls this class's too.
class Drawable : public Component {
public:
    /// Adds its triangles, placed in the world.
    virtual void Draw(DrawList& list) = 0;

    /// A quick test made before sorting. False when nothing of it would show.
    virtual bool IsInView(const DrawList& list) const;
    /// By default, whether the camera's mask holds the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// An overlay is drawn after all cameras, in a world whose units are screen pixels from the lower left corner.
    virtual bool IsOverlay() const { return false; }
    /// A group calls Draw of the drawables on and below its object itself, in its own order, and cameras leave those
    /// alone. A group below another is still sorted by itself.
    virtual bool IsGroup() const { return false; }

    /// A name given to NameSortingLayer. Empty is "Default".
    std::string sortingLayer;
    int sortingOrder = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
