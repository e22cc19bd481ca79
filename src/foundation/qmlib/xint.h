#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace QMLib {

/// A 32-bit integer whose plain value never stands in memory. Its arithmetic wraps. An operation with a plain integer
/// gives a plain integer.
class xint {
public:
    xint(int value = 0);
    /// Both throw std::overflow_error for a number that does not fit. A fraction is cut off.
    explicit xint(int64_t value) : xint(static_cast<double>(value)) {}
    xint(double value);

    int intValue() const { return x ^ m; }
    explicit operator int() const { return intValue(); }
    explicit operator double() const { return intValue(); }
    explicit operator bool() const { return intValue() != 0; }
    std::string ToString() const { return std::to_string(intValue()); }
    int GetHashCode() const { return intValue(); }

    bool Equals(const xint& other) const { return intValue() == other.intValue(); }
    /// -1, 0 or 1.
    int CompareTo(const xint& other) const { return (*this > other) - (*this < other); }
    bool operator==(const xint& other) const { return Equals(other); }
    std::strong_ordering operator<=>(const xint& other) const { return intValue() <=> other.intValue(); }

    xint operator+() const { return intValue(); }
    xint operator-() const { return 0 - *this; }
    xint operator~() const { return ~intValue(); }
    xint operator<<(int count) const { return intValue() << (count & ShiftMask); }
    xint operator>>(int count) const { return intValue() >> (count & ShiftMask); }
    xint& operator++() { return *this = *this + 1; }
    xint& operator--() { return *this = *this - 1; }

#define XINT_OPERATOR(sign)                                                                                            \
    friend int operator sign(const xint& left, int right) { return static_cast<int>(left.Wide() sign right); }         \
    friend int operator sign(int left, const xint& right) { return static_cast<int>(left sign right.Wide()); }         \
    friend xint operator sign(const xint& left, const xint& right) { return left sign right.intValue(); }

    XINT_OPERATOR(+)
    XINT_OPERATOR(-)
    XINT_OPERATOR(*)
    XINT_OPERATOR(/)
    XINT_OPERATOR(%)
    XINT_OPERATOR(&)
    XINT_OPERATOR(|)
    XINT_OPERATOR(^)
#undef XINT_OPERATOR

private:
    static constexpr int ShiftMask = 31;

    int64_t Wide() const { return intValue(); }

    int m; ///< This instance's own mask.
    int x;
};

} // namespace QMLib
