#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace server {

/// The game's luck. One seed gives the same draws on every machine. Secrets never come from here.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : m_Engine(seed) {}

    /// Both ends can be drawn.
    int Between(int lowest, int highest);
    bool Chance(double probability);
    /// An index into WEIGHTS, drawn in proportion to them.
    int Weighted(std::span<const int> weights);

    template <class Items>
    const auto& Pick(const Items& items) {
        return items.at(Between(0, static_cast<int>(items.size()) - 1));
    }

    template <class Item>
    void Shuffle(std::vector<Item>& items) {
        for (int last = static_cast<int>(items.size()) - 1; last > 0; --last) {
            std::swap(items[last], items[Between(0, last)]);
        }
    }

private:
    std::mt19937_64 m_Engine;
};

} // namespace server
