/*
 * Finds the key in force at a moment and eases from its numbers to those of the next.
 */
#include "engine/animation/Track.h"

namespace engine {

const Track::Key& Track::KeyAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return next == keys.begin() ? *next : *(next - 1);
}

Vec4 Track::NumbersAt(float time) const {
    const Key& from = KeyAt(time);
    if (&from == &keys.back() || time <= from.time) return from.numbers;
    const Key& to = *(&from + 1);
    // KeyAt takes the last of several keys with equal times, so the divisor is above 0.
    return glm::mix(from.numbers, to.numbers, Eased(to.ease, (time - from.time) / (to.time - from.time)));
}

} // namespace engine
