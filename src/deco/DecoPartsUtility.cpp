/*
 * Works out a decoration's values from its master record and level, and turns spans of seconds
 * into short texts. Level 1 gives the record's base value, since the formulas scale with level -
 * 1.
 */
#include "deco/DecoPartsUtility.h"

#include "data/master/records/MasterDecopartsData.h"

#include <cmath>

namespace DecoPartsUtility {
namespace {

struct TimeUnit {
    std::int64_t seconds;
    const char* suffix;
};

// Ordered from largest to smallest to match TimeType, which indexes it; the text builder also
// relies on this order.
constexpr TimeUnit Units[] = {{86400, "日"}, {3600, "時間"}, {60, "分"}, {1, "秒"}};

} // namespace

std::string HarvestTime::GetTimeText() const {
    const auto unit = static_cast<size_t>(Type);
    return std::to_string(Time) + (unit < std::size(Units) ? Units[unit].suffix : "");
}

int GetHappyPointValue(const MasterData::MasterDecopartsData* data, int level) {
    if (!data) return 0;
    const auto steps = static_cast<float>(level - 1);
    const auto base = static_cast<float>(data->HappyPoint);
    // A base of 10, rarity 3 and level 3 give 2 * 2 * 30 * 0.2 + 10 = 34.
    return static_cast<int>(steps * steps * (base * static_cast<float>(data->Rarity)) * HappyPointCoeffcient + base);
}

int GetHarvetMaxValue(const MasterData::MasterDecopartsData* data, int level) {
    if (!data) return 0;
    const auto steps = static_cast<float>(level - 1);
    const auto base = static_cast<float>(data->HarvestMaxValue());
    return static_cast<int>(steps * steps * base * HappyPointCoeffcient + base);
}

std::string GetHervetSpeedText(const MasterData::MasterDecopartsData* data, int level) {
    if (!data) return "--";
    const auto base = static_cast<float>(data->HarvestAddingSpeed_s());
    // Each level above the first takes 2.6% of the base time off.
    const float seconds = static_cast<float>(level - 1) * -HarvestSpeedCoeffcient * base + base;
    return GetHervetSpeedText(static_cast<std::int64_t>(seconds));
}

std::string GetHervetSpeedText(std::int64_t totalTime_s) {
    std::string text;
    std::int64_t rest = std::max<std::int64_t>(totalTime_s, 0);
    bool isLast = false;
    for (const TimeUnit& unit : Units) {
        const std::int64_t value = rest / unit.seconds;
        rest %= unit.seconds;
        if (value > 0) text += std::to_string(value) + unit.suffix;
        if (isLast) break;
        // Set after the break test, so exactly one more unit is looked at, even if it is 0: 86460
        // seconds give "1日", without the minute.
        isLast = !text.empty();
    }
    return text;
}

int GetNeedAppleNumForStrengthen(int targetRarity, int baseLevel, int expendLevel) {
    const auto rarity = static_cast<float>(targetRarity);
    const float apples =
        rarity * rarity * static_cast<float>(baseLevel) * StrengthNeedAppleCoeffcient / static_cast<float>(expendLevel);
    // Rarity 1 with levels 3 and 2 gives 10.5, which becomes 10 where std::round would give 11. An
    // expendLevel of 0 would divide by zero.
    return static_cast<int>(std::nearbyint(apples));
}

} // namespace DecoPartsUtility
