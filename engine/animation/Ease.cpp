#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

float InBack(float share) {
    constexpr float Overshoot = 1.70158f; // Swings a tenth of the way back.
    return share * share * ((Overshoot + 1) * share - Overshoot);
}

/// A fall, then three hops of which each is half as long as the one before.
float OutBounce(float share) {
    constexpr float WholeTime = 2.75f;
    float time = share * WholeTime;
    if (time < 1) return time * time;
    time -= 1;
    float hop = 1;
    while (time > hop && hop > 0.25f) {
        time -= hop;
        hop /= 2;
    }
    return 1 - time * (hop - time);
}

float OutElastic(float share) {
    constexpr float Damping = 10;
    constexpr float Period = 0.3f;
    return 1 - std::exp2(-Damping * share) * std::cos(share * 2 * std::numbers::pi_v<float> / Period);
}

} // namespace

float Eased(Ease ease, float share) {
    if (share >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return share;
    case Ease::In: return share * share;
    case Ease::Out: return share * (2 - share);
    case Ease::InOut: return share * share * (3 - 2 * share);
    case Ease::InBack: return InBack(share);
    case Ease::OutBack: return 1 - InBack(1 - share);
    case Ease::OutBounce: return OutBounce(share);
    case Ease::OutElastic: return OutElastic(share);
    case Ease::Step: return 0;
    }
    return share;
}

} // namespace engine
