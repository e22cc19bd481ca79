/*
 * Reads the steady clock in fractional milliseconds and sums up the gathered times.
 */
#include "tools/bench/FrameTimes.h"

#include <algorithm>
#include <chrono>

double FrameTimes::Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double FrameTimes::Median() const {
    if (m_Times.empty()) return 0;
    std::vector<double> sorted = m_Times;
    // An even count gives the upper middle value: of 1, 2, 3, 4 it is 3.
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::ranges::nth_element(sorted, middle);
    return *middle;
}

double FrameTimes::Longest() const {
    return m_Times.empty() ? 0 : std::ranges::max(m_Times);
}
