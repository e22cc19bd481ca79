/*
 * Wraps a 32-bit word as a set of flags. Set, Reset and Flip change it in place and return the
 * object, so calls can be chained, while & and | give a new value.
 */
#pragma once

#include <cstdint>

namespace App::Utility {

/// Thirty-two flags in one word. A position is taken modulo 32.
class Bitset32 {
public:
    constexpr explicit Bitset32(uint32_t value = 0) : mValue(value) {}

    constexpr bool Any() const { return mValue != 0; }
    constexpr bool None() const { return mValue == 0; }
    constexpr bool Test(int position) const { return (mValue & Bit(position)) != 0; }
    constexpr uint32_t ToUlong() const { return mValue; }

    constexpr Bitset32& Set() { return Become(~0u); }
    constexpr Bitset32& Set(int position, bool value = true) {
        // A false value clears the bit instead of leaving it alone.
        return value ? Become(mValue | Bit(position)) : Reset(position);
    }
    constexpr Bitset32& Reset() { return Become(0); }
    constexpr Bitset32& Reset(int position) { return Become(mValue & ~Bit(position)); }
    constexpr Bitset32& Flip() { return Become(~mValue); }
    constexpr Bitset32& Flip(int position) { return Become(mValue ^ Bit(position)); }

    constexpr bool operator==(const Bitset32&) const = default;
    constexpr Bitset32 operator&(Bitset32 other) const { return Bitset32(mValue & other.mValue); }
    constexpr Bitset32 operator|(Bitset32 other) const { return Bitset32(mValue | other.mValue); }

private:
    static constexpr unsigned Size = 32;

    // The cast to unsigned before the remainder keeps the shift between 0 and 31: position 33
    // becomes bit 1 and -1 becomes bit 31.
    static constexpr uint32_t Bit(int position) { return 1u << (static_cast<unsigned>(position) % Size); }

    constexpr Bitset32& Become(uint32_t value) {
        mValue = value;
        return *this;
    }

    uint32_t mValue;
};

} // namespace App::Utility
