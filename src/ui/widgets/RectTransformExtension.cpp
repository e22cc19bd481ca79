/*
 * Measures upright boxes by keeping the lowest and highest x and y over the points; z is dropped.
 * A unit square turned by 45 degrees measures about 1.41 each way in world size.
 */
#include "ui/widgets/RectTransformExtension.h"

#include "foundation/Engine.h"

namespace QMLib::RectTransformExtension {

Vec2 CalcWorldSize2D(const RectTransform& rect) {
    return CalcSize2D(rect.WorldCorners());
}

Vec2 CalcLocalSize2D(const RectTransform& rect) {
    // An extent can be negative, a size cannot.
    return glm::abs(rect.Extent());
}

Vec2 CalcSize2D(std::span<const Vec3> points) {
    // No points give a size of zero, and front() below needs at least one.
    if (points.empty()) return Vec2(0);
    Vec2 lowest = points.front();
    Vec2 highest = lowest;
    for (const Vec2 point : points) {
        lowest = glm::min(lowest, point);
        highest = glm::max(highest, point);
    }
    return highest - lowest;
}

} // namespace QMLib::RectTransformExtension
