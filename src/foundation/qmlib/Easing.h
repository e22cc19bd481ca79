#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>

/// Easing curves for numbers and vectors. Each gives the value after `t` of `d` seconds, and runs on beyond its ends.
namespace QMLib::Easing {

template <class T>
T Linear(T from, std::type_identity_t<T> to, float t, float d) {
    return from - (from - to) * t / d;
}

/// The three forms of a curve. `Rise` starts slowly and climbs from 0 to 1; the other two are made of its mirror image.
template <float (*Rise)(float)>
struct Curve {
    template <class T>
    static T EaseIn(T from, std::type_identity_t<T> to, float t, float d) {
        return Linear(from, to, Rise(t / d), 1);
    }

    template <class T>
    static T EaseOut(T from, std::type_identity_t<T> to, float t, float d) {
        return Linear(from, to, 1 - Rise(1 - t / d), 1);
    }

    template <class T>
    static T EaseInOut(T from, std::type_identity_t<T> to, float t, float d) {
        const float halves = t / (d / 2);
        return Linear(from, to, halves < 1 ? Rise(halves) : 2 - Rise(2 - halves), 2);
    }
};

namespace detail {

template <int Exponent>
float Power(float share) {
    return static_cast<float>(std::pow(share, Exponent));
}

inline float Sine(float share) {
    return 1 - std::cos(share * std::numbers::pi_v<float> / 2);
}

inline float Doubling(float share) {
    constexpr float Doublings = 10;
    return std::exp2(Doublings * (share - 1));
}

} // namespace detail

using Quadratic = Curve<detail::Power<2>>;
using Cubic = Curve<detail::Power<3>>;
using Quartic = Curve<detail::Power<4>>;
using Sinusoidal = Curve<detail::Sine>;
using Exponential = Curve<detail::Doubling>;

} // namespace QMLib::Easing
