#pragma once

#include "board/cities/arrival/GuidedWindow.h"
#include "board/cities/bonus/BonusInfoDisplay.h"

/// A city's old rank and bonus beside its new ones.
class CityRankupWindow : public GuidedWindow {
public:
    struct OpenParameter {
        int CityId = 0;
        int NumTurn = 0; ///< Read only without an answer.
        std::optional<NWGoalArrival::Result> GoalArrivalResponse;
    };

    CityRankupWindow() : GuidedWindow(GuideMessage::RankUp) {}
    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    Ref<Text> m_BeforeRankText;
    Ref<Text> m_AfterRankText;
    Ref<BonusInfoDisplay> m_BeforeBonusDisplay;
    Ref<BonusInfoDisplay> m_AfterBonusDisplay;
};
