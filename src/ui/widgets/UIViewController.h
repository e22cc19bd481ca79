#pragma once

#include "foundation/Engine.h"

namespace engine {
class RectTransform;
} // namespace engine

/// The base of the views: table views, their cells and the panels of the system canvas.
class UIViewController : public Component {
public:
    RectTransform& CachedRectTransform();

    virtual std::string Title() const { return {}; }
    virtual void SetTitle(const std::string& /*title*/) {}

private:
    Ref<RectTransform> cachedRectTransform;
};
