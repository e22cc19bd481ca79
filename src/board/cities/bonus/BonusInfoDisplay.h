#pragma once

#include "board/cities/bonus/CityBonusData.h"
#include "board/turn/calls/NetworkRequestGoalArrival.h"
#include "data/master/records/MasterCityData.h"

/// What arriving at a destination pays: always, the first time, and for coming early.
class BonusInfoDisplay : public Component {
public:
    /// From the server's answer. `isArrival` drops the count of turns left from the early bonus's title.
    void Setup(const MasterData::MasterCityData& city, const NWGoalArrival::Reward& reward, int earlyRestTurn,
               bool isArrival);
    /// From the tables, when there is no answer. `isReward` means that it is being paid now.
    void Setup(const MasterData::MasterCityData& city, int rank, int oldTurn, bool isArrival, bool isReward);
    /// Credits what is shown, in one sum for each item.
    void PayOff() const;

private:
    DESCRIBED;

    void ShowEarlyBonus(std::vector<PayOffData> items, int turnsLeft, bool isArrival);

    Ref<CityBonusData> m_NormalBonusData;
    Ref<CityBonusData> m_FirstBonusData;
    Ref<CityBonusData> m_EarlyBonusData;
};
