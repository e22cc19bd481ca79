#pragma once

#include <cstdint>

namespace QMLib {

/// The xorshift generator with 128 bits of state.
class Xorshift {
public:
    /// Seeded by the time of day.
    Xorshift();
    explicit Xorshift(uint64_t seed);

    uint32_t Next();

private:
    uint32_t x;
    uint32_t y;
    uint32_t z;
    uint32_t w;
};

} // namespace QMLib
