#pragma once

#include "data/master/records/MasterCityData.h"
#include "data/wire/TodaySchedule.h"
#include "ui/screens/MenuDialogBase.h"

class BonusInfoMultiDisplay;

/// Presents a multi-destination city and its rewards by order of arrival, until it is tapped.
class TargetMultiCityInfoWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        const MasterData::MasterCityData* CityData = nullptr;
        std::vector<BonusList> Bonus;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override { m_WaitingClose = true; }
    void TouchUp();

private:
    DESCRIBED;

    Ref<Text> m_CityNameText;
    Ref<Text> m_CityRankText;
    Ref<BonusInfoMultiDisplay> m_MultiBonusInfoDisplay;
    bool m_WaitingClose = false;
};
