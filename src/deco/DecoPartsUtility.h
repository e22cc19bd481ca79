#pragma once

#include <cstdint>
#include <string>

namespace MasterData {
struct MasterDecopartsData;
}

/// What a decoration is worth at each level. The formulas run in single precision in the order written, so that the
/// figures match the server's.
namespace DecoPartsUtility {

/// 0 without a record.
int GetHappyPointValue(const MasterData::MasterDecopartsData* data, int level);
/// The largest stock at the level; 0 without a record.
int GetHarvetMaxValue(const MasterData::MasterDecopartsData* data, int level);
/// The time between two yields at the level, as text; "--" without a record.
std::string GetHervetSpeedText(const MasterData::MasterDecopartsData* data, int level);
/// The highest unit that is not 0 and the one after it, such as "1時間53分"; empty for no time.
std::string GetHervetSpeedText(std::int64_t totalTime_s);
/// The apples that strengthening a decoration of that rarity and level with a copy of `expendLevel` costs.
int GetNeedAppleNumForStrengthen(int targetRarity, int baseLevel, int expendLevel);

} // namespace DecoPartsUtility
