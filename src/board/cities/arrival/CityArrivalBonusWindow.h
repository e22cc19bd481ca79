#pragma once

#include "board/cities/arrival/GuidedWindow.h"
#include "board/cities/bonus/BonusInfoDisplay.h"

/// Shows and pays the bonus for reaching a destination.
class CityArrivalBonusWindow : public GuidedWindow {
public:
    struct OpenParameter {
        int CityId = 0;
        int NumTurn = 0;       ///< The turns that the trip took.
        bool IsLevelUp = true; ///< The city's rank has just risen, and the bonus is that of the one before.
        std::optional<NWGoalArrival::Result> GoalArrivalData{};
    };

    CityArrivalBonusWindow() : GuidedWindow(GuideMessage::Bonus) {}
    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    void PayOff() override { m_BonusInfoDisplay->PayOff(); }

    Ref<Text> m_CityNameText;
    Ref<BonusInfoDisplay> m_BonusInfoDisplay;
};
