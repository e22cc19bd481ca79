/*
 * Works out how the worn outfit parts change rewards and losses. BonusCalculate derives two lists
 * of percents, one from the summed dressing points and one from a completed series, and
 * BonusInport turns them into multipliers around 100 and combines them into a total. The
 * multipliers are stored results: changing parts leaves them as they were until BonusCalculate or
 * BonusInport runs again. Master records are looked up anew for each question.
 */
#include "data/user/UserAvatarWearSetData.h"

#include "data/master/records/MasterCordeData.h"
#include "data/master/records/MasterCordeDressPointData.h"
#include "data/master/records/MasterCordeEventBonusData.h"
#include "data/master/records/MasterCordeSerieseData.h"
#include "data/user/FindMaster.h"
#include "foundation/InGameDateTime.h"

using AvatarDefs::NormalBonusParameter;
using AvatarDefs::TargetParameter;
using MasterData::MasterCordeData;
using MasterData::MasterCordeSerieseData;

namespace {

// Multipliers are whole percents, so 100 means unchanged.
constexpr int Hundred = 100;

/// The bonus parameters that each value of a dress-point rank feeds.
constexpr std::pair<NormalBonusParameter, TargetParameter> RankTargets[] = {
    {NormalBonusParameter::BlueRedAdd, TargetParameter::BlueCoinAdd},
    {NormalBonusParameter::BlueRedAdd, TargetParameter::RedCoinAdd},
    {NormalBonusParameter::LuckeyAdd, TargetParameter::LuckeyCoinAdd},
    {NormalBonusParameter::LuckeyAdd, TargetParameter::LuckeyAppleAdd},
    {NormalBonusParameter::RosamelSub, TargetParameter::RosamelCoinSub},
    {NormalBonusParameter::RosamelSub, TargetParameter::RosamelAppleSub},
    {NormalBonusParameter::DecoHarvest, TargetParameter::DecoHarvest},
    {NormalBonusParameter::MultiGoalCoin, TargetParameter::MultiGoalCoin},
    {NormalBonusParameter::MultiGoalCrystal, TargetParameter::MultiGoalCrystal},
};

// These targets arrive as amounts to take off, so their multiplier falls below 100 as the percent
// grows.
bool IsReduction(TargetParameter target) {
    using enum TargetParameter;
    return target == RedCoinSub || target == RosamelCoinSub || target == RosamelAppleSub;
}

/// The first values of a list, filled up with zeros.
template <class Array>
Array Leading(std::span<const int> values) {
    Array result{};
    std::copy_n(values.begin(), std::min(values.size(), result.size()), result.begin());
    return result;
}

// A 0 in the series leaves that slot free. If the first three needs are 5, 0, 7, the parts 5, 9, 7
// fit but 5, 9, 0 do not. Leading cuts or pads the list to the outfit's size, as the comparison
// also fails on unequal lengths.
bool IsComplete(const MasterCordeSerieseData& series, const OutfitParts& worn) {
    const auto fits = [](int needed, int part) { return needed == 0 || needed == part; };
    return std::ranges::equal(Leading<OutfitParts>(series.CategoryElementId), worn, fits);
}

} // namespace

// Starts neutral: GetCollectValue gives 1 and IsCollect false for each target.
UserAvatarWearSetData::CorrectParamBonusPer::CorrectParamBonusPer() {
    m_Collect.fill(Hundred);
}

UserAvatarWearSetData::CorrectParamBonusPer::CorrectParamBonusPer(std::span<const int> param) {
    // Keeps the product of two multipliers within an int, whatever the server sends.
    constexpr int MaxPercent = 10'000;
    const auto percents = Leading<OutfitBonus>(param);
    for (std::size_t index = 0; index < percents.size(); ++index) {
        // Limits the multiplier to the range from -9,900 to 10,100, so a product of two is at most
        // 102,010,000.
        const int percent = std::clamp(percents[index], -MaxPercent, MaxPercent);
        // A percent of 20 becomes 120 for a gain and 80 for a reduction.
        m_Collect[index] = IsReduction(static_cast<TargetParameter>(index)) ? Hundred - percent : Hundred + percent;
    }
}

std::array<float, AvatarDefs::TargetParameterNum> UserAvatarWearSetData::CorrectParamBonusPer::collectValue() const {
    std::array<float, AvatarDefs::TargetParameterNum> values{};
    for (std::size_t index = 0; index < values.size(); ++index) {
        values[index] = GetCollectValue(static_cast<TargetParameter>(index));
    }
    return values;
}

float UserAvatarWearSetData::CorrectParamBonusPer::GetCollectValue(TargetParameter target) const {
    // The cast comes before the division, which would otherwise drop the fraction: 115 gives 1.15,
    // not 1.
    return static_cast<float>(GetCollectIntValue(target)) / Hundred;
}

bool UserAvatarWearSetData::CorrectParamBonusPer::IsCollect(TargetParameter target) const {
    return GetCollectIntDiff(target) != 0;
}

// The signed change as a fraction: a multiplier of 80 gives about -0.2.
float UserAvatarWearSetData::CorrectParamBonusPer::GetCollectDiff(TargetParameter target) const {
    return GetCollectValue(target) - 1;
}

int UserAvatarWearSetData::CorrectParamBonusPer::GetCollectIntValue(TargetParameter target) const {
    // The index is checked, so a target outside the list throws instead of reading past it.
    return m_Collect.at(static_cast<std::size_t>(target));
}

int UserAvatarWearSetData::CorrectParamBonusPer::GetCollectIntDiff(TargetParameter target) const {
    return GetCollectIntValue(target) - Hundred;
}

int UserAvatarWearSetData::GetPartsID(AvatarDefs::Parts parts) const {
    return m_Wears.at(static_cast<std::size_t>(parts)).MasterId;
}

void UserAvatarWearSetData::SetPartsID(AvatarDefs::Parts parts, int masterId) {
    m_Wears.at(static_cast<std::size_t>(parts)).MasterId = masterId;
}

OutfitParts UserAvatarWearSetData::PartsList() const {
    OutfitParts ids{};
    std::ranges::transform(m_Wears, ids.begin(), &UserAvatarWearData::MasterId);
    return ids;
}

// Replaces the whole outfit. Slots beyond a short list become 0, which means empty, and surplus
// ids are ignored.
void UserAvatarWearSetData::SetPartsList(std::span<const int> ids) {
    for (std::size_t slot = 0; slot < m_Wears.size(); ++slot) {
        m_Wears[slot].MasterId = slot < ids.size() ? ids[slot] : 0;
    }
}

void UserAvatarWearSetData::BonusCalculate() {
    // GetNormalBonus also refreshes the dressing points and the bonus texts. The two lists are
    // temporaries that live until the call returns, which is long enough for the spans that view
    // them.
    BonusInport(GetNormalBonus(), GetSeriesBonus());
}

void UserAvatarWearSetData::BonusInport(std::span<const int> normalBonus, std::span<const int> skillBonus) {
    m_NormalBonusPer = CorrectParamBonusPer(normalBonus);
    m_SkillBonusPer = CorrectParamBonusPer(skillBonus);
    // Has to come last, because GetTotalBonus reads the two multipliers set just above.
    m_TotalBonusPer = CorrectParamBonusPer(GetTotalBonus());
}

OutfitBonus UserAvatarWearSetData::GetNormalBonus() {
    m_DressingPoint = 0;
    for (const MasterCordeData* part : WornParts()) {
        m_DressingPoint += part->DressingPoint;
    }

    const auto* rank = FindMaster(&MasterDataManager::GetMasterCordeDressPointRangeData, m_DressingPoint);
    // Without a rank for these points the bonus is all zeros, which leaves the multipliers at 100.
    if (!rank) return {};

    m_NormalBonusTextId = Leading<NormalBonusTexts>(rank->CorrectTextId);
    const auto values = Leading<std::array<int, AvatarDefs::NormalBonusParameterNum>>(rank->ParameterCorrectValue);
    OutfitBonus bonus{};
    // One rank value can feed two targets: a BlueRedAdd of 10 gives 10 to both blue and red coins.
    // Targets that the table does not name stay 0.
    for (const auto& [value, target] : RankTargets) {
        bonus[static_cast<std::size_t>(target)] = values[static_cast<std::size_t>(value)];
    }
    return bonus;
}

// Tries the series of each worn part in slot order and returns the first that the whole outfit
// completes, or null. Looking at worn parts alone avoids a search through all the series.
const MasterCordeSerieseData* UserAvatarWearSetData::GetSeriesData() const {
    for (const MasterCordeData* part : WornParts()) {
        if (part->SeriesId == 0) continue;
        const auto* series = FindMaster(&MasterDataManager::GetMasterCordeSerieseData, part->SeriesId);
        if (series && IsComplete(*series, PartsList())) return series;
    }
    return nullptr;
}

int UserAvatarWearSetData::GetSeriesId() const {
    const MasterCordeSerieseData* series = GetSeriesData();
    return series ? series->Id : 0;
}

OutfitBonus UserAvatarWearSetData::GetSeriesBonus() const {
    const MasterCordeSerieseData* series = GetSeriesData();
    return series ? Leading<OutfitBonus>(series->ParamaterCorrectValue) : OutfitBonus{};
}

OutfitBonus UserAvatarWearSetData::GetTotalBonus() const {
    OutfitBonus total{};
    for (std::size_t index = 0; index < total.size(); ++index) {
        const auto target = static_cast<TargetParameter>(index);
        const int product = m_NormalBonusPer.GetCollectIntValue(target) * m_SkillBonusPer.GetCollectIntValue(target);
        // Turns the combined multiplier back into a percent for the constructor. Gains of 110 and
        // 120 give 13,200, then 132, then 32. Reductions of 90 and 80 give 7,200, then 72, then
        // -28; the sign is dropped because the constructor subtracts the percent itself, arriving
        // at 72 again. The division drops fractions, so 105 and 105 give 10.
        total[index] = std::abs(product / Hundred - Hundred);
    }
    return total;
}

// Keeps the worn parts whose event bonus is in force now. The start time counts as inside and the
// end time as outside, and a part whose bonus record is not found is left out.
std::vector<const MasterCordeData*> UserAvatarWearSetData::GetEventCordeData() const {
    std::vector<const MasterCordeData*> parts = WornParts();
    std::erase_if(parts, [](const MasterCordeData* part) {
        if (part->EventBonusId == 0) return true;
        const auto* bonus = FindMaster(&MasterDataManager::GetMasterCordeEventBonusData, part->EventBonusId);
        return !bonus || GameNow() < bonus->StartTime() || GameNow() >= bonus->EndTime();
    });
    return parts;
}

// Skips empty slots and ids without a master record, so the pointers are never null and callers
// use them unchecked. The list can be shorter than the slots, and a position in it does not tell
// the slot.
std::vector<const MasterCordeData*> UserAvatarWearSetData::WornParts() const {
    std::vector<const MasterCordeData*> parts;
    for (const UserAvatarWearData& slot : m_Wears) {
        if (slot.MasterId == 0) continue;
        if (const auto* part = FindMaster(&MasterDataManager::GetMasterCordeData, slot.MasterId)) parts.push_back(part);
    }
    return parts;
}
