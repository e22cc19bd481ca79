#include "deco/DecoPartsUtility.h"

#include "data/master/records/MasterDecopartsData.h"

#include <array>
#include <cmath>

namespace DecoPartsUtility {
namespace {

constexpr float HappyPointCoeffcient = 0.2f;
constexpr float HarvestMaxCoeffcient = 0.2f;
/// Each level above the first shortens the interval by this share of the first level's.
constexpr float HarvestSpeedCoeffcient = -0.026f;
constexpr float StrengthenApplesPerLevel = 7.0f;

struct TimeUnit {
    std::int64_t seconds;
    const char* suffix;
};

constexpr std::array TimeUnits = {TimeUnit{86400, "日"}, TimeUnit{3600, "時間"}, TimeUnit{60, "分"}, TimeUnit{1, "秒"}};

} // namespace

int GetHappyPointValue(const MasterData::MasterDecopartsData* data, int level) {
    if (!data) return 0;
    const auto steps = static_cast<float>(level - 1);
    const auto base = static_cast<float>(data->HappyPoint);
    return static_cast<int>(steps * steps * (base * static_cast<float>(data->Rarity)) * HappyPointCoeffcient + base);
}

int GetHarvetMaxValue(const MasterData::MasterDecopartsData* data, int level) {
    if (!data) return 0;
    const auto steps = static_cast<float>(level - 1);
    const auto base = static_cast<float>(data->HarvestMaxValue());
    return static_cast<int>(steps * steps * base * HarvestMaxCoeffcient + base);
}

std::string GetHervetSpeedText(const MasterData::MasterDecopartsData* data, int level) {
    if (!data) return "--";
    const auto base = static_cast<float>(data->HarvestAddingSpeed_s());
    const float seconds = static_cast<float>(level - 1) * HarvestSpeedCoeffcient * base + base;
    return GetHervetSpeedText(static_cast<std::int64_t>(seconds));
}

std::string GetHervetSpeedText(std::int64_t totalTime_s) {
    std::string text;
    std::int64_t rest = std::max<std::int64_t>(totalTime_s, 0);
    bool isLastUnit = false;
    for (const TimeUnit& unit : TimeUnits) {
        const std::int64_t value = rest / unit.seconds;
        rest %= unit.seconds;
        if (value > 0) text += std::to_string(value) + unit.suffix;
        if (isLastUnit) break;
        isLastUnit = !text.empty();
    }
    return text;
}

int GetNeedAppleNumForStrengthen(int targetRarity, int baseLevel, int expendLevel) {
    const auto rarity = static_cast<float>(targetRarity);
    const float apples =
        rarity * rarity * static_cast<float>(baseLevel) * StrengthenApplesPerLevel / static_cast<float>(expendLevel);
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(apples));
}

} // namespace DecoPartsUtility
