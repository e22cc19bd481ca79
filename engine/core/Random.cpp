/*
 * Steps one 64-bit state forward per draw and scales the mixed result into an int or float range.
 */
#include "engine/core/Random.h"

namespace engine {

// The SplitMix64 sequence.
uint64_t Random::Next() {
    m_State += 0x9e3779b97f4a7c15;
    uint64_t mixed = m_State;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the distance between two ints can overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr int FloatBits = 24;
    // A float holds 24 bits exactly, so the share stays below 1.
    const float share = static_cast<float>(Next() >> (64 - FloatBits)) / (1 << FloatBits);
    return min + (max - min) * share;
}

} // namespace engine
