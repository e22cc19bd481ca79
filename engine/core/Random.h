#pragma once

#include <cstdint>

namespace engine {

/// A small seedable generator that gives the same numbers on every machine. The host seeds the world's own,
/// `Local<Random>()`.
class Random {
public:
    explicit Random(uint64_t seed = 0) : m_State(seed) {}

    void Seed(uint64_t seed) { m_State = seed; }
    uint64_t Next();

    /// From `min` up to but not including `max`; `min` when there is no such number.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    uint64_t m_State;
};

} // namespace engine
