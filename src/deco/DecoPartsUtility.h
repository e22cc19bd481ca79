#pragma once

#include <cstdint>
#include <string>

namespace MasterData {
struct MasterDecopartsData;
}

/// What a decoration is worth at each level, and how its harvest time reads. The formulas work in 32-bit floats in
/// the order written, and cut the result toward zero.
namespace DecoPartsUtility {

constexpr float StrengthNeedAppleCoeffcient = 7.0f;
constexpr float HappyPointCoeffcient = 0.2f;
constexpr float HarvestSpeedCoeffcient = 0.026f;

/// A span in its largest unit.
struct HarvestTime {
    enum class TimeType { Day, Hour, Min, Sec };
    TimeType Type = TimeType::Sec;
    std::int64_t Time = 0;
    std::string GetTimeText() const;
};

/// 0 without a record.
int GetHappyPointValue(const MasterData::MasterDecopartsData* data, int level);
/// 0 without a record.
int GetHarvetMaxValue(const MasterData::MasterDecopartsData* data, int level);
/// "--" without a record.
std::string GetHervetSpeedText(const MasterData::MasterDecopartsData* data, int level);
/// The highest unit that is not 0, and the next one when it is not 0: "1時間53分". Empty for 0 and below.
std::string GetHervetSpeedText(std::int64_t totalTime_s);
/// Rounded half to even.
int GetNeedAppleNumForStrengthen(int targetRarity, int baseLevel, int expendLevel);

} // namespace DecoPartsUtility
