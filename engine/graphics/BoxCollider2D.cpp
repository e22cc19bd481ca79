/*
 * Finds the rectangles that a ray or a point hits. Colliders join the Enabled<BoxCollider2D> list
 * when enabled and leave it when disabled, and the static queries walk that list, filtered by
 * layer. Each test maps the ray or point into the object's own space, where the rectangle lies in
 * the plane z = 0, and ContainsLocal compares it with offset and size.
 */
#include "engine/graphics/BoxCollider2D.h"

#include "engine/graphics/Enabled.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"

#include <algorithm>

DESCRIBE(engine::BoxCollider2D, engine::Component) {
    OPTIONAL_FIELD(offset);
    OPTIONAL_FIELD(size);
}

namespace engine {

namespace {

/// The matrix into the object's own plane. The z scale is left out, since flat objects often have none.
std::optional<Mat4> ToLocal(const Object& object) {
    Mat4 toWorld = object.LocalToWorld();
    const Vec3 normal = glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1]));
    // An x or y scale of 0 leaves no area to hit, and no inverse.
    if (normal == Vec3(0)) return std::nullopt;
    // A unit normal keeps the matrix invertible even when the z scale is 0.
    toWorld[2] = Vec4(glm::normalize(normal), 0);
    return glm::inverse(toWorld);
}

} // namespace

std::vector<ColliderHit> BoxCollider2D::RaycastAll(const Ray& ray, LayerMask mask) {
    std::vector<ColliderHit> hits;
    for (BoxCollider2D* collider : Enabled<BoxCollider2D>::All()) {
        if ((mask & MaskOf(collider->GetObject().Layer())) == 0) continue;
        if (const auto hit = collider->Hit(ray)) hits.push_back(*hit);
    }
    // Stable, so colliders at equal distance keep the order of the list.
    std::ranges::stable_sort(hits, {}, &ColliderHit::distance);
    return hits;
}

std::optional<ColliderHit> BoxCollider2D::Raycast(const Ray& ray, LayerMask mask) {
    const auto hits = RaycastAll(ray, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

BoxCollider2D* BoxCollider2D::At(Vec2 worldPoint, LayerMask mask) {
    BoxCollider2D* nearest = nullptr;
    for (BoxCollider2D* collider : Enabled<BoxCollider2D>::All()) {
        const Object& object = collider->GetObject();
        if ((mask & MaskOf(object.Layer())) == 0 || !collider->Contains(worldPoint)) continue;
        // At equal z the collider earlier in the list stays.
        if (!nearest || object.WorldPosition().z < nearest->GetObject().WorldPosition().z) nearest = collider;
    }
    return nearest;
}

bool BoxCollider2D::Contains(Vec2 worldPoint) const {
    const auto toLocal = ToLocal(GetObject());
    return toLocal && ContainsLocal(*toLocal * Vec4(worldPoint, GetObject().WorldPosition().z, 1));
}

std::optional<ColliderHit> BoxCollider2D::Hit(const Ray& ray) {
    const auto toLocal = ToLocal(GetObject());
    if (!toLocal) return std::nullopt;
    const Vec3 origin = *toLocal * Vec4(ray.origin, 1);
    // The 0 keeps the object's position out of the direction.
    const Vec3 direction = *toLocal * Vec4(ray.direction, 0);
    // A ray parallel to the plane would divide by zero.
    if (direction.z == 0) return std::nullopt;

    // From z = -10 with direction z = 2, the plane is 5 away. The local direction is not
    // normalized again, so the same number fits the world ray below.
    const float distance = -origin.z / direction.z;
    if (distance < 0 || !ContainsLocal(origin + direction * distance)) return std::nullopt;
    return ColliderHit{this, ray.origin + ray.direction * distance, distance};
}

bool BoxCollider2D::ContainsLocal(Vec2 point) const {
    // Size (2, 1) at offset 0 reaches from -1 to 1 and from -0.5 to 0.5. A negative size contains
    // nothing.
    return glm::all(glm::lessThanEqual(glm::abs(point - offset), size / 2.0f));
}

void BoxCollider2D::OnEnabled() {
    Enabled<BoxCollider2D>::Add(*this);
}

void BoxCollider2D::OnDisabled() {
    Enabled<BoxCollider2D>::Remove(*this);
}

} // namespace engine
