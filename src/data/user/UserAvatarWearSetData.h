#pragma once

#include "data/defs/AvatarDefs.h"
#include "engine/core/Record.h"

#include <array>
#include <span>
#include <vector>

namespace MasterData {
struct MasterCordeData;
struct MasterCordeSerieseData;
} // namespace MasterData

/// Outfit part ids in slot order; 0 is an empty slot.
using OutfitParts = std::array<int, AvatarDefs::PartsNum>;
/// Percentages by AvatarDefs::TargetParameter.
using OutfitBonus = std::array<int, AvatarDefs::TargetParameterNum>;

/// One slot of an outfit set.
struct UserAvatarWearData {
    int MasterId = 0;
    FIELDS(MasterId)
};

/// An outfit of ten parts, with the bonuses that its dress-point rank and a completed series give. Changing a part
/// recomputes nothing; until BonusCalculate or BonusInport has run, every multiplier is 1.
class UserAvatarWearSetData {
public:
    /// One multiplier for each bonus parameter.
    class CorrectParamBonusPer {
    public:
        CorrectParamBonusPer();
        /// Percentages that are not given count as 0.
        explicit CorrectParamBonusPer(std::span<const int> param);

        std::array<float, AvatarDefs::TargetParameterNum> collectValue() const;
        float GetCollectValue(AvatarDefs::TargetParameter target) const;
        bool IsCollect(AvatarDefs::TargetParameter target) const;
        float GetCollectDiff(AvatarDefs::TargetParameter target) const;
        int GetCollectIntValue(AvatarDefs::TargetParameter target) const;
        int GetCollectIntDiff(AvatarDefs::TargetParameter target) const;

    private:
        OutfitBonus m_Collect; ///< In hundredths, so that two bonuses combine without a rounding loss.
    };

    using NormalBonusTexts = std::array<int, AvatarDefs::NormalBonusParameterNum>;

    int GetPartsID(AvatarDefs::Parts parts) const;
    void SetPartsID(AvatarDefs::Parts parts, int masterId);
    OutfitParts PartsList() const;
    /// Slots beyond the end of a short list become empty.
    void SetPartsList(std::span<const int> ids);

    int dressingPoint() const { return m_DressingPoint; }
    const NormalBonusTexts& normalBonusTextId() const { return m_NormalBonusTextId; }
    const CorrectParamBonusPer& normalBonusPer() const { return m_NormalBonusPer; }
    const CorrectParamBonusPer& skillBonusPer() const { return m_SkillBonusPer; }
    const CorrectParamBonusPer& totalBonusPer() const { return m_TotalBonusPer; }

    void BonusCalculate();
    /// Takes the rank's and the series' percentages as the server has computed them.
    void BonusInport(std::span<const int> normalBonus, std::span<const int> skillBonus);

    /// The bonus of the dress-point rank. Also refreshes the dressing point and the rank's texts.
    OutfitBonus GetNormalBonus();
    /// The first series, in slot order, that is worn completely; or null.
    const MasterData::MasterCordeSerieseData* GetSeriesData() const;
    int GetSeriesId() const;
    OutfitBonus GetSeriesBonus() const;
    OutfitBonus GetTotalBonus() const;
    /// The worn parts whose event bonus is running now.
    std::vector<const MasterData::MasterCordeData*> GetEventCordeData() const;
    std::vector<const MasterData::MasterCordeData*> GetEventBonusCorde() const { return GetEventCordeData(); }
    /// An event bonus adds to harvests, never to a multiplier.
    OutfitBonus GetEventBonus() const { return {}; }

    std::array<UserAvatarWearData, AvatarDefs::PartsNum> m_Wears{};
    FIELDS(m_Wears)

private:
    std::vector<const MasterData::MasterCordeData*> WornParts() const;

    int m_DressingPoint = 0;
    NormalBonusTexts m_NormalBonusTextId{};
    CorrectParamBonusPer m_NormalBonusPer;
    CorrectParamBonusPer m_SkillBonusPer;
    CorrectParamBonusPer m_TotalBonusPer;
};
