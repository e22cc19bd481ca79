#pragma once

namespace MasterData {
struct MasterDecopartsData;
}

/// What a decoration is worth at each level.
namespace DecoPartsUtility {

/// 0 without a record.
int GetHappyPointValue(const MasterData::MasterDecopartsData* data, int level);

} // namespace DecoPartsUtility
