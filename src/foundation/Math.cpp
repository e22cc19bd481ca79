/*
 * Offers tolerance tests, stepping towards a value, and geometry on the horizontal plane. The
 * horizon functions share GetHorizonVector, which removes the part along an up axis, while the XZ
 * functions work on x and z. Normalized gives zero for a vector too short to have a direction, and
 * RotateToTarget relies on that.
 */
#include "foundation/Math.h"

namespace App::Math {
namespace {

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > EPSILON ? vector / length : Vec3(0);
}

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

Vec3 MoveInCircle(Vec3 fromCentre, Vec3 move, float radius, bool stopsOutside) {
    const float distance = glm::length(fromCentre);
    const Vec3 heading = Normalized(move);
    const Vec3 outward = Normalized(fromCentre);
    const float alignment = heading.x * outward.z + heading.z * outward.x;
    if (alignment <= 0 || alignment > 1) return heading * (radius - distance);
    if (stopsOutside && radius < distance) return Vec3(0);
    const float along = distance * alignment;
    const float squaredReach = Sqr(along) - (Sqr(distance) - Sqr(radius));
    return squaredReach < 0 ? Vec3(0) : heading * (along + std::sqrt(squaredReach));
}

} // namespace

bool NearZero(float a, float epsilon) {
    return std::abs(a) <= epsilon;
}

bool NearEqual(float a, float b, float epsilon) {
    return NearZero(a - b, epsilon);
}

bool Vector3NearZero(Vec3 v, float epsilon) {
    // epsilon is held against the squared length: 0.01 accepts vectors up to 0.1 long.
    return glm::dot(v, v) <= epsilon;
}

float Sqr(float a) {
    return a * a;
}

float ChangeValueToTarget(float current, float target, float step) {
    // The limit prevents overshoot: from 0 to 10 by steps of 3 it gives 3, 6, 9 and 10. step must
    // not be negative.
    return current < target ? std::min(current + step, target) : std::max(current - step, target);
}

Vec3 GetHorizonVector(Vec3 target, Vec3 src, Vec3 up) {
    const Vec3 way = target - src;
    const Vec3 axis = Normalized(up);
    // With way (3, 4, 0) and up (0, 1, 0) this leaves (3, 0, 0).
    return way - axis * glm::dot(way, axis);
}

Vec3 GetHorizonDirection(Vec3 target, Vec3 src, Vec3 up) {
    return Normalized(GetHorizonVector(target, src, up));
}

Vec3 GetHorizonDirectionAndLength(Vec3 target, Vec3 src, float& length, Vec3 up) {
    length = GetHorizonDistance(target, src, up);
    return GetHorizonDirection(target, src, up);
}

Vec3 GetDirectionToTarget(Vec3 target, Vec3 src, Vec3 up) {
    if (!Vector3NearZero(GetHorizonVector(target, src, up))) return GetHorizonDirection(target, src, up);
    Log(LogLevel::Info, "target and src distance is 0.Cannot GetDirection ");
    return Vec3(0);
}

float GetHorizonDistance(Vec3 target, Vec3 src, Vec3 up) {
    return glm::length(GetHorizonVector(target, src, up));
}

Vec3 RotateToTarget(Vec3 target, Vec3 src, Vec3 nowDirection, Vec3 up, float speedRadian) {
    if (Vector3NearZero(GetHorizonVector(target, src, up))) {
        Log(LogLevel::Info, "target and src distance is 0.Cannot rotate ");
        return nowDirection;
    }
    const Vec3 facing = Normalized(nowDirection);
    const Vec3 wanted = GetHorizonDirection(target, src, up);
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(facing, wanted), -1.0f, 1.0f));
    const Vec3 axis = Normalized(glm::cross(facing, wanted));
    // A remaining angle below speedRadian is covered exactly, without overshoot. When the two
    // directions are parallel or opposite, the cross product gives no axis, so up serves.
    return glm::angleAxis(std::min(angle, speedRadian), axis == Vec3(0) ? Normalized(up) : axis) * nowDirection;
}

Vec3 RotateToTarget(Vec3 target, Vec3 src, Vec3 nowDirection, float speedRadian) {
    return RotateToTarget(target, src, nowDirection, DefaultUp, speedRadian);
}

Vec3 CrossPointOnLinesXZ(Vec3 p1, Vec3 d1, Vec3 p2, Vec3 d2) {
    // From (0, 0, 0) along (1, 0, 0) and (5, 0, 3) along (0, 0, 1) the factor is -5 / -1 = 5, so
    // the lines meet at (5, 0, 0). The directions must not be parallel in XZ, or the divisor is 0.
    return Flat(p1 + d1 * (glm::cross(p2 - p1, d2).y / glm::cross(d1, d2).y));
}

Vec3 NearestPointOnLineXZ(Vec3 startPoint, Vec3 direction, Vec3 center) {
    // The second line runs through center at a right angle to the first, so their crossing is the
    // nearest point.
    return CrossPointOnLinesXZ(startPoint, direction, center, {-direction.z, 0, direction.x});
}

float DistancePointFromLine(Vec3 p, Vec3 a, Vec3 b) {
    // A parallelogram's area divided by its base gives the height. a and b must differ, and the
    // line goes on beyond both.
    return glm::length(glm::cross(b - a, p - a)) / glm::length(b - a);
}

Vec3 ClampCircle(Vec3 position, Vec3 vector, Vec3 center, float radius) {
    return MoveInCircle(Flat(position - center), Flat(vector), radius, false);
}

Vec3 ClampCircleFromOrigin(Vec3 position, Vec3 vector, float radius) {
    return MoveInCircle(Flat(position), Flat(vector), radius, true);
}

float Vector3Dot_XZ(Vec3 a, Vec3 b) {
    return a.x * b.x + a.z * b.z;
}

bool AlmostEquals(Vec3 target, Vec3 second, float sqrMagnitudePrecision) {
    return glm::dot(target - second, target - second) < sqrMagnitudePrecision;
}

bool AlmostEquals(Vec2 target, Vec2 second, float sqrMagnitudePrecision) {
    return AlmostEquals(Vec3(target, 0), Vec3(second, 0), sqrMagnitudePrecision);
}

bool AlmostEquals(Quat target, Quat second, float maxAngle) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle, hence the doubling; maxAngle is in degrees.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(target, second)), 1.0f))) < maxAngle;
}

bool AlmostEquals(float target, float second, float floatDiff) {
    return std::abs(target - second) < floatDiff;
}

} // namespace App::Math
