/*
 * Passes seeding and both ranges on to the Random that Local returns.
 */
#include "foundation/RandomValue.h"

#include "engine/core/Random.h"
#include "foundation/Engine.h"

namespace App::RandomValue {

void SetSeed(int seed) {
    // A negative seed wraps round: -1 becomes 2^64 - 1.
    Local<Random>().Seed(static_cast<uint64_t>(seed));
}

int Range(int min, int max) {
    return Local<Random>().Range(min, max);
}

float Range(float min, float max) {
    return Local<Random>().Range(min, max);
}

} // namespace App::RandomValue
