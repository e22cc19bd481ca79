/*
 * Converts points between an object's own plane and the screen through one matrix, which joins the
 * object's local-to-world transformation with the world-to-screen one of its outermost canvas. The
 * way out is a projection with a division by w; the way back inverts that projection on the plane
 * z = 0. The boxes and the hit test are built on these two, so they also follow rotation and
 * perspective.
 */
#include "engine/ui/ScreenSpace.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Mat4 ToScreen(const Object& object) {
    const std::optional<Mat4> worldToScreen = Canvas::WorldToScreenAt(object);
    // Outside any canvas, world units are taken for pixels.
    return worldToScreen ? *worldToScreen * object.LocalToWorld() : object.LocalToWorld();
}

} // namespace

Vec2 LocalToScreen(const Object& object, Vec2 localPoint) {
    return Project(ToScreen(object), localPoint);
}

std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint) {
    return Unproject(ToScreen(object), screenPoint);
}

Rect ScreenRect(const Object& object) {
    const auto rect = object.Get<RectTransform>();
    const Vec2 from = rect ? rect->LowerLeft() : Vec2(0);
    const Vec2 to = rect ? rect->UpperRight() : Vec2(0);
    const Mat4 toScreen = ToScreen(object);
    Vec2 low = Project(toScreen, from);
    Vec2 high = low;
    // Under rotation or perspective any corner can be the outermost one, so all four are
    // projected.
    for (const Vec2 corner : {Vec2(from.x, to.y), to, Vec2(to.x, from.y)}) {
        low = glm::min(low, Project(toScreen, corner));
        high = glm::max(high, Project(toScreen, corner));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect ScreenRectAtRest(const Object& object) {
    // Below it a scale counts as none, and is not divided by.
    constexpr float MinimumScale = 0.01f;
    const Rect drawn = ScreenRect(object);
    const Vec2 pivot = LocalToScreen(object);
    const Vec2 swelling = glm::max(glm::abs(Vec2(object.LocalScale())), Vec2(MinimumScale));
    // Divides the distances from the pivot by the scale: an edge 60 pixels from it at a scale of
    // 1.2 comes to rest at 50 pixels.
    return Rect::FromCorners(pivot + (drawn.Min() - pivot) / swelling, pivot + (drawn.Max() - pivot) / swelling);
}

bool CoversScreenPoint(const Object& object, Vec2 screenPoint) {
    const auto rect = object.Get<RectTransform>();
    const auto local = ScreenToLocal(object, screenPoint);
    return rect && local && rect->Contains(*local);
}

Vec2 Project(const Mat4& localToScreen, Vec2 localPoint) {
    const Vec4 point = localToScreen * Vec4(localPoint, 0, 1);
    return Vec2(point) / point.w;
}

std::optional<Vec2> Unproject(const Mat4& localToScreen, Vec2 screenPoint) {
    // On the plane z = 0 the projection is a 3 x 3 matrix, which can be inverted.
    const auto flat = [&](int column) {
        // The row for depth is left out, as it has no part in where a point shows; the column for
        // z goes too, since z is 0.
        return Vec3(localToScreen[column].x, localToScreen[column].y, localToScreen[column].w);
    };
    const glm::mat3 plane(flat(0), flat(1), flat(3));
    if (glm::determinant(plane) == 0) return std::nullopt;
    const Vec3 point = glm::inverse(plane) * Vec3(screenPoint, 1);
    // Here point.z is 1 / w of the point sought, so a value that is not positive means that it
    // does not lie in front of the viewer. Written as a negation, the test also turns away NaN.
    if (!(point.z > 0)) return std::nullopt;
    return Vec2(point) / point.z;
}

} // namespace engine
