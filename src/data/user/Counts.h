#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// A sum that cannot overflow, for testing against a cap.
constexpr std::int64_t WideSum(std::int64_t count, std::int64_t change) {
    return count + change;
}

/// The nearest count between 0 and the cap.
constexpr int ClampCount(std::int64_t count, int cap = std::numeric_limits<int>::max()) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, cap));
}

/// The count after a change. A gain that would pass the cap is refused whole; a loss always applies, down to 0.
constexpr int AddWithinCap(int count, int change, int cap) {
    const std::int64_t sum = WideSum(count, change);
    return ClampCount(change > 0 && sum > cap ? count : sum);
}
