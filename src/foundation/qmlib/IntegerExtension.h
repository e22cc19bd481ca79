#pragma once

#include <bit>
#include <concepts>
#include <cstdint>

/// Bit arithmetic on 32-bit numbers. A negative one counts as its two's complement.
namespace QMLib::IntegerExtension {

constexpr int CountBit(uint32_t x) {
    return std::popcount(x);
}

/// The position of the highest set bit, or -1.
constexpr int GetMSB(uint32_t x) {
    return static_cast<int>(std::bit_width(x)) - 1;
}

/// The least power of two that is at least `x`, which must leave room for it.
template <std::integral Integer>
constexpr Integer RoundupPow2(Integer x) {
    return x < 1 ? 1 : static_cast<Integer>(std::bit_ceil(static_cast<uint64_t>(x)));
}

} // namespace QMLib::IntegerExtension
