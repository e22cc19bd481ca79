#pragma once

#include "board/cities/arrival/GuidedWindow.h"
#include "board/cities/bonus/BonusInfoMultiDisplay.h"

/// Shows and pays the reward for the player's place at a multi-destination city.
class CityArrivalMultiBonusWindow : public GuidedWindow {
public:
    struct OpenParameter {
        int CityId = 0;
        int RankingNo = 0;
        int MultipleBonus = 0;
        std::vector<BonusList> Bonus;
    };

    CityArrivalMultiBonusWindow() : GuidedWindow(GuideMessage::Arrival) {}
    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    void PayOff() override { m_BonusInfoDisplay->PayOff(); }

    Ref<Text> m_CityNameText;
    Ref<BonusInfoMultiDisplay> m_BonusInfoDisplay;
};
