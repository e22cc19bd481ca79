/*
 * Produces pseudo-random 32-bit numbers by shifting and mixing four words of state, so equal seeds
 * give equal sequences.
 */
#include "foundation/qmlib/Xorshift.h"

#include "engine/util/Clock.h"

namespace QMLib {
namespace {

constexpr uint32_t SeedConstant = 521288629;

} // namespace

Xorshift::Xorshift() : Xorshift(static_cast<uint64_t>(engine::SystemClock().Now().Ticks())) {}

// The seed's high half goes to `x` and its low half to `y`. The constant in `z` keeps the state
// from being all zeros, from which only zeros would follow.
Xorshift::Xorshift(uint64_t seed)
    : x(static_cast<uint32_t>(seed >> 32)), y(static_cast<uint32_t>(seed)), z(SeedConstant), w(x ^ SeedConstant) {}

uint32_t Xorshift::Next() {
    const uint32_t mixed = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w ^= (w >> 19) ^ mixed ^ (mixed >> 8);
    return w;
}

} // namespace QMLib
