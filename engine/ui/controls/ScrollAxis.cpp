#include "engine/ui/controls/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The share of its speed that gliding content keeps after one second.
constexpr float SpeedKeptPerSecond = 0.1f;
constexpr float RestingSpeed = 8;
constexpr float RestingDistance = 0.25f;
/// How much of a finger's movement the content follows just beyond its end.
constexpr float Give = 0.5f;
/// The natural frequency of the critically damped spring at the ends, in radians per second.
constexpr float SpringRate = 16;

} // namespace

float ScrollAxis::Overshoot(float at) const {
    return at - std::clamp(at, lowest, highest);
}

float ScrollAxis::Pulled(float target, ScrollMovement movement) const {
    if (movement == ScrollMovement::Unrestricted) return target;
    const float pull = Overshoot(target);
    if (movement == ScrollMovement::Clamped || viewLength <= 0) return target - pull;
    return target - pull + pull * Give / (1 + std::abs(pull) * Give / viewLength);
}

float ScrollAxis::PullFor(float at, ScrollMovement movement) const {
    const float stretch = Overshoot(at);
    if (movement != ScrollMovement::Elastic || std::abs(stretch) >= viewLength) return at;
    return at - stretch + stretch / Give / (1 - std::abs(stretch) / viewLength);
}

void ScrollAxis::Coast(float seconds, ScrollMovement movement, bool inertia) {
    const float stretch = Overshoot(position);
    if (movement == ScrollMovement::Elastic && stretch != 0) {
        const float drift = (velocity + SpringRate * stretch) * seconds;
        const float decay = std::exp(-SpringRate * seconds);
        const float left = (stretch + drift) * decay;
        const bool home = left * stretch <= 0 || std::abs(left) < RestingDistance;
        position = std::clamp(position, lowest, highest) + (home ? 0 : left);
        velocity = home ? 0 : (velocity - SpringRate * drift) * decay;
        return;
    }

    velocity *= std::pow(SpeedKeptPerSecond, seconds);
    if (!inertia || std::abs(velocity) < RestingSpeed) velocity = 0;
    position += velocity * seconds;
    if (movement == ScrollMovement::Clamped && Overshoot(position) != 0) {
        position = std::clamp(position, lowest, highest);
        velocity = 0;
    }
}

} // namespace engine
