/*
 * Computes points on two kinds of smooth curve, a weighted one shaped by a knot vector and an even
 * cubic one. The first calls Blend recursively to find how much each control point counts, then
 * divides by the sum of those shares. The second maps `t` to a place along the points and lets
 * Calc add up the nearby ones with fixed cubic weights.
 */
#include "foundation/qmlib/Splines.h"

#include <algorithm>

using engine::Vec3;

namespace {

/// The basis function of a control point.
float Blend(int index, int degree, float t, std::span<const float> knot) {
    // Both ends of the span count, so `t` on the last knot still finds one. On an inner knot two
    // spans answer, and the division by the total in GetCurve evens that out.
    if (degree == 0) return knot[index] <= t && t <= knot[index + 1] ? 1 : 0;

    // Repeated knots make these widths 0, and the matching term is then left out rather than
    // divided by 0.
    const float rise = knot[index + degree] - knot[index];
    const float fall = knot[index + degree + 1] - knot[index + 1];
    float value = 0;
    if (rise != 0) value += Blend(index, degree - 1, t, knot) * (t - knot[index]) / rise;
    if (fall != 0) value += Blend(index + 1, degree - 1, t, knot) * (knot[index + degree + 1] - t) / fall;
    return value;
}

// The weight by distance: 4/6 at 0, 1/6 at 1 and nothing from 2 on, so at a whole place the
// weights add up to 1.
float Coefficient(float t) {
    const float x = std::abs(t);
    if (x < 1) return (3 * x * x * x - 6 * x * x + 4) / 6;
    return x < 2 ? (2 - x) * (2 - x) * (2 - x) / 6 : 0;
}

/// The weighted sum of the points around `place`; the points beyond both ends repeat the end points, which pins the
/// curve towards them.
Vec3 Calc(float place, int last, std::span<const Vec3> points) {
    Vec3 point(0);
    // Two extra points at each end are enough, because GetCurve lets `place` run from -1 to `last`
    // + 1. At -1 the indices -2, -1 and 0 carry all the weight and clamp to the first point, so
    // the curve starts exactly there.
    for (int index = -2; index <= last + 2; ++index) {
        point += points[std::clamp(index, 0, last)] * Coefficient(place - static_cast<float>(index));
    }
    return point;
}

} // namespace

Vec3 QMLib::NURBS::GetCurve(int degree, float t, std::span<const Vec3> controls, std::span<const float> weights,
                            std::span<const float> knot) {
    Vec3 point(0);
    float total = 0;
    for (int index = 0; index < std::ssize(controls); ++index) {
        const float share = Blend(index, degree, t, knot) * weights[index];
        point += controls[index] * share;
        total += share;
    }
    // `t` must lie within the knots: outside them each share is 0, and so is this divisor.
    return point / total;
}

// Degree 2 with 4 controls gives 0, 0, 0, 0.5, 1, 1, 1: `degree` + 1 zeros, the inner steps, then
// ones up to the full length.
std::vector<float> QMLib::NURBS::MakeKnotVector(int degree, int numberOfControls) {
    std::vector<float> knot(degree + 1, 0);
    for (int index = degree + 1; index < numberOfControls; ++index) {
        knot.push_back(static_cast<float>(index - degree) / static_cast<float>(numberOfControls - degree));
    }
    knot.resize(degree + numberOfControls + 1, 1);
    return knot;
}

Vec3 QMLib::B_Spline::GetCurve(float t, std::span<const Vec3> points) {
    if (points.empty()) return Vec3(0);
    const int count = static_cast<int>(points.size());
    // With 3 points this is 4t - 1, so t = 0.5 lands on 1, the middle point.
    return Calc(static_cast<float>(count + 1) * t - 1, count - 1, points);
}
