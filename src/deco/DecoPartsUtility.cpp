#include "deco/DecoPartsUtility.h"

#include "data/master/records/MasterDecopartsData.h"

namespace DecoPartsUtility {
namespace {

constexpr float HappyPointCoeffcient = 0.2f;

} // namespace

int GetHappyPointValue(const MasterData::MasterDecopartsData* data, int level) {
    if (!data) return 0;
    const auto steps = static_cast<float>(level - 1);
    const auto base = static_cast<float>(data->HappyPoint);
    return static_cast<int>(steps * steps * (base * static_cast<float>(data->Rarity)) * HappyPointCoeffcient + base);
}

} // namespace DecoPartsUtility
