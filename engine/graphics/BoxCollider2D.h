#pragma once

#include "engine/graphics/Layers.h"
#include "engine/graphics/Ray.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {

class BoxCollider2D;

struct ColliderHit {
    BoxCollider2D* collider = nullptr;
    Vec3 point{};
    /// From the ray's origin.
    float distance = 0;
};

/// A rectangle in its object's xy plane that points and rays can hit, edges included.
class BoxCollider2D : public Component {
public:
    /// The enabled colliders on the layers of `mask` that the ray passes through, nearest first.
    static std::vector<ColliderHit> RaycastAll(const Ray& ray, LayerMask mask = AllLayers);
    static std::optional<ColliderHit> Raycast(const Ray& ray, LayerMask mask = AllLayers);
    /// The enabled collider with the smallest z over a point of the world's xy plane, or null.
    static BoxCollider2D* At(Vec2 worldPoint, LayerMask mask = AllLayers);

    bool Contains(Vec2 worldPoint) const;
    std::optional<ColliderHit> Hit(const Ray& ray);

    /// The centre and the size, in the object's own units.
    Vec2 offset{};
    Vec2 size{1, 1};

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool ContainsLocal(Vec2 point) const;
};

} // namespace engine
