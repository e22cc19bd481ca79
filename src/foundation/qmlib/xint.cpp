#include "foundation/qmlib/xint.h"

#include "foundation/qmlib/Xorshift.h"

#include <climits>
#include <cmath>
#include <stdexcept>

namespace QMLib {
namespace {

int DrawMask() {
    static Xorshift xorshift;
    return static_cast<int>(xorshift.Next());
}

int Narrow(double value) {
    const double whole = std::trunc(value);
    if (whole >= INT_MIN && whole <= INT_MAX) return static_cast<int>(whole);
    throw std::overflow_error("the number does not fit in 32 bits");
}

} // namespace

xint::xint(int value) : m(DrawMask()), x(value ^ m) {}

xint::xint(double value) : m(DrawMask()), x(Narrow(value) ^ m) {}

} // namespace QMLib
