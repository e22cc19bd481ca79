/*
 * Settles the faces of a throw before any dice are shown. A cached throw that fits the request is
 * returned unchanged; otherwise each die is drawn by type, and a poor total of two or three dice
 * is then raised.
 */
#include "board/scene/DiceValues.h"

#include "foundation/RandomValue.h"

#include <algorithm>
#include <numeric>

using GameDefs::DiceType;

namespace {

constexpr int HighestLowFace = 3;
constexpr int HighestFace = 6;
constexpr int LeastSumOfTwo = 5;
constexpr int LeastSumOfThree = 7;

// The count must match and each face must lie in 1 to 6. For the two fixed ranges only the first
// die is compared with the range, and a type outside the three named here is not repeated.
bool CanRepeat(DiceType type, int diceCount, const std::vector<int>& cached) {
    const auto isFace = [](int value) { return value >= 1 && value <= HighestFace; };
    if (cached.empty() || std::ssize(cached) != diceCount || !std::ranges::all_of(cached, isFace)) return false;
    if (type == DiceType::Fixed1_3) return cached.front() <= HighestLowFace;
    if (type == DiceType::Fixed4_6) return cached.front() > HighestLowFace;
    return type == DiceType::Default;
}

int DrawFace(DiceType type, int fixedNum) {
    switch (type) {
    case DiceType::Default: return App::RandomValue::Range(1, HighestFace + 1);
    case DiceType::Fixed1_3: return App::RandomValue::Range(1, HighestLowFace + 1);
    case DiceType::Fixed4_6: return App::RandomValue::Range(HighestLowFace + 1, HighestFace + 1);
    default: return fixedNum;
    }
}

/// Raises a poor throw, first die first, to the least sum or one more.
void RaiseTo(int leastSum, std::vector<int>& values) {
    const int sum = std::reduce(values.begin(), values.end());
    if (sum >= leastSum) return;
    // For two dice showing 1 and 1, the target is 5 or 6, so the shortfall is 3 or 4 and the first
    // die becomes 4 or 5.
    int shortfall = App::RandomValue::Range(leastSum, leastSum + 2) - sum;
    for (int& value : values) {
        // Capping at the highest face passes what is left on to the next die.
        const int gain = std::min(shortfall, HighestFace - value);
        value += gain;
        shortfall -= gain;
    }
}

} // namespace

std::vector<int> DecideDiceValues(DiceType type, int diceCount, int fixedNum, const std::vector<int>& cached) {
    if (CanRepeat(type, diceCount, cached)) return cached;
    // A count of zero or less still yields one die.
    std::vector<int> values(static_cast<size_t>(std::max(diceCount, 1)));
    std::ranges::generate(values, [=] { return DrawFace(type, fixedNum); });
    if (diceCount == 2) RaiseTo(LeastSumOfTwo, values);
    if (diceCount == 3) RaiseTo(LeastSumOfThree, values);
    return values;
}
