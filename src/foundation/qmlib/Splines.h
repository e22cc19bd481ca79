#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

/// A weighted B-spline of any degree.
namespace QMLib::NURBS {

/// There is a weight for each control point, and `degree` + 1 more knots than control points.
engine::Vec3 GetCurve(int degree, float t, std::span<const engine::Vec3> controls, std::span<const float> weights,
                      std::span<const float> knot);
/// Even knots from 0 to 1, which pin the curve to its first and last points.
std::vector<float> MakeKnotVector(int degree, int numberOfControls);

} // namespace QMLib::NURBS

/// An even cubic B-spline, which `t` spans from 0 to 1.
namespace QMLib::B_Spline {

engine::Vec3 GetCurve(float t, std::span<const engine::Vec3> points);

} // namespace QMLib::B_Spline
