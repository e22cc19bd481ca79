#pragma once

#include "foundation/Engine.h"

/// Comparisons with a tolerance, and geometry in the level XZ plane.
namespace App::Math {

constexpr float EPSILON = 1e-6f;
constexpr Vec3 DefaultUp{0, 1, 0};

bool NearZero(float a, float epsilon = EPSILON);
bool NearEqual(float a, float b, float epsilon = EPSILON);
/// Compares the square of the length.
bool Vector3NearZero(Vec3 v, float epsilon = EPSILON);
float Sqr(float a);
/// Never passes the target.
float ChangeValueToTarget(float current, float target, float step);

// The way from `src` to `target`, seen from above. A way of no length has the direction zero.
Vec3 GetHorizonVector(Vec3 target, Vec3 src, Vec3 up = DefaultUp);
Vec3 GetHorizonDirection(Vec3 target, Vec3 src, Vec3 up = DefaultUp);
Vec3 GetHorizonDirectionAndLength(Vec3 target, Vec3 src, float& length, Vec3 up = DefaultUp);
Vec3 GetDirectionToTarget(Vec3 target, Vec3 src, Vec3 up = DefaultUp);
float GetHorizonDistance(Vec3 target, Vec3 src, Vec3 up = DefaultUp);
/// Turns `nowDirection` by at most `speedRadian`, and keeps its length.
Vec3 RotateToTarget(Vec3 target, Vec3 src, Vec3 nowDirection, Vec3 up, float speedRadian);
Vec3 RotateToTarget(Vec3 target, Vec3 src, Vec3 nowDirection, float speedRadian);

/// Each line is a point and a direction. Parallel lines give no finite point.
Vec3 CrossPointOnLinesXZ(Vec3 p1, Vec3 d1, Vec3 p2, Vec3 d2);
Vec3 NearestPointOnLineXZ(Vec3 startPoint, Vec3 direction, Vec3 center);
/// From `p` to the line through `a` and `b`.
float DistancePointFromLine(Vec3 p, Vec3 a, Vec3 b);
/// The level move from `position` in the direction of `vector`, as far as the circle allows.
Vec3 ClampCircle(Vec3 position, Vec3 vector, Vec3 center, float radius);
Vec3 ClampCircleFromOrigin(Vec3 position, Vec3 vector, float radius);
float Vector3Dot_XZ(Vec3 a, Vec3 b);

// A difference of exactly the limit is too much. The angle is in degrees.
bool AlmostEquals(Vec3 target, Vec3 second, float sqrMagnitudePrecision);
bool AlmostEquals(Vec2 target, Vec2 second, float sqrMagnitudePrecision);
bool AlmostEquals(Quat target, Quat second, float maxAngle);
bool AlmostEquals(float target, float second, float floatDiff);

} // namespace App::Math
