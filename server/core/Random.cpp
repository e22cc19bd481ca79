/*
 * Turns raw engine output into ranges, chances and weighted picks by its own arithmetic, because
 * the standard distributions may differ between libraries.
 */
#include "server/core/Random.h"

#include <cmath>
#include <numeric>

namespace server {

int Random::Between(int lowest, int highest) {
    if (highest < lowest) throw std::invalid_argument("there is nothing to draw from");
    // Counted in 64 bits, as the full range of int holds 2^32 values.
    const std::uint64_t count = std::int64_t{highest} - lowest + 1;
    return static_cast<int>(lowest + static_cast<std::int64_t>(m_Engine() % count));
}

bool Random::Chance(double probability) {
    constexpr int Bits = 53;
    // The top 53 bits give a fraction from 0 up to but not including 1, so probability 0 never
    // succeeds and 1 always does.
    return std::ldexp(static_cast<double>(m_Engine() >> (64 - Bits)), -Bits) < probability;
}

int Random::Weighted(std::span<const int> weights) {
    int draw = Between(1, std::accumulate(weights.begin(), weights.end(), 0));
    int index = 0;
    // With weights {2, 3}, a draw of 4 passes the first, leaves 2 and stops at index 1. A weight
    // of 0 is never chosen.
    while (draw > weights[index]) {
        draw -= weights[index++];
    }
    return index;
}

} // namespace server
