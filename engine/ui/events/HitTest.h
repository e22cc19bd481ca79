#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Layers.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that can keep touches from its object and all below it.
class IHitFilter {
public:
    virtual bool AcceptsHit(Vec2 screenPoint) const = 0;

protected:
    ~IHitFilter() = default;
};

/// Lets touches that miss every canvas hit the 2D colliders that the camera on its object sees.
class ColliderRaycaster : public Component {
public:
    LayerList layers;
};

/// The frontmost graphic that takes a touch there.
Ref<Object> HitCanvases(Vec2 screenPoint);

/// What a touch there would hit: a graphic, or else a collider.
Ref<Object> HitTest(Vec2 screenPoint);

} // namespace engine
