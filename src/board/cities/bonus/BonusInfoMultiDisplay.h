#pragma once

#include "board/cities/bonus/CityBonusData.h"
#include "data/wire/TodaySchedule.h"

/// What a multi-destination city pays, in a row for each band of arrival ranks.
class BonusInfoMultiDisplay : public Component {
public:
    /// The ranks that a band is for, in words.
    static std::string BandTitle(const BonusList& band);

    void SetupAll(const std::vector<BonusList>& bonus);
    /// Only the band that this rank has earned; a rank beyond all bands has the last.
    void SetupReward(const std::vector<BonusList>& bonus, int ranking, int multipleBonus);
    void PayOff() const;

private:
    DESCRIBED;

    std::vector<Ref<CityBonusData>> m_MultiBonusData;
};
