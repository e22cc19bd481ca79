/*
 * Holds the arithmetic behind the purchase checks as plain functions without state.
 */
#include "shops/money/SpendingLimit.h"

#include <array>

namespace SpendingLimit {
namespace {

// The age is inclusive: 15 still has the 5,000 yen limit, 16 has 20,000.
struct AgeBand {
    int upToAge;
    int monthlyYen;
};

/// From 20 on there is no limit.
constexpr std::array AgeBands = {AgeBand{15, 5'000}, AgeBand{19, 20'000}};

} // namespace

bool IsOverMonthlyLimit(int age, int monthTotal, int price) {
    // The first band that fits decides, so the bands must stay in rising order of age.
    for (const AgeBand& band : AgeBands) {
        // Reaching the limit exactly is allowed: at 15, 4,000 + 1,000 passes, 4,000 + 1,001 does
        // not.
        if (age <= band.upToAge) return monthTotal + price > band.monthlyYen;
    }
    return false;
}

bool IsOverHoldingCap(int held, int amount) {
    // Widened before adding, so that a large sum cannot overflow an int. Reaching the cap exactly
    // already counts: 9,999,000 + 1,000 is refused.
    return static_cast<long long>(held) + amount >= GemHoldingCap;
}

std::string PaymentLine(int held, int price) {
    const int after = held - price;
    const std::string afterText = std::to_string(after);
    return std::to_string(held) + " → " + (after < 0 ? "<color=red>" + afterText + "</color>" : afterText);
}

} // namespace SpendingLimit
