#pragma once

#include "board/turn/calls/NetworkRequestGoalArrival.h"
#include "data/master/records/MasterCityData.h"
#include "ui/screens/MenuDialogBase.h"

class BonusInfoDisplay;

/// Presents a city and what arriving there pays. It closes on a tap, or by itself.
class TargetCityInfoWindow : public MenuDialogBase {
public:
    static constexpr float WaitTimeToClose = 5;
    /// Full-width characters in a row of the description.
    static constexpr int DescriptionWidthCharaMax = 31;

    struct OpenParameter {
        const MasterData::MasterCityData* CityData = nullptr;
        std::optional<NWGoalArrival::Result> GoalArrivalData{};
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override { m_WaitingClose = true; }
    void Update() override;
    void OnCloseButton();

private:
    DESCRIBED;

    Ref<Text> m_CityNameText;
    Ref<Text> m_CityRankText;
    Ref<Text> m_CityDescriptionText;
    Ref<BonusInfoDisplay> m_BonusInfoDisplay;
    float m_ElapsedTime = 0;
    bool m_WaitingClose = false;
};
