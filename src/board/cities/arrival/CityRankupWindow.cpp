/*
 * Sets a city's previous rank and bonus beside the current ones, so a standing of 4 is shown as 3
 * and 4. It only informs: PayOff is not overridden, and closing the window credits nothing.
 */
#include "board/cities/arrival/CityRankupWindow.h"

#include "board/cities/CityStanding.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(CityRankupWindow, MenuDialogBaseEx) {
    FIELD(m_BeforeRankText);
    FIELD(m_AfterRankText);
    FIELD(m_BeforeBonusDisplay);
    FIELD(m_AfterBonusDisplay);
}

void CityRankupWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    const auto standing = CityStanding::Of(param ? param->CityId : 0);
    if (!standing) return;

    const auto& [city, rank] = *standing;
    m_BeforeRankText->SetText(standing->Name() + " " + CityStanding::RankText(rank - 1));
    m_AfterRankText->SetText(standing->Name() + " " + CityStanding::RankText(rank));
    if (const auto& answer = param->GoalArrivalResponse) {
        // Zero turns left empties the early-bonus row on both sides, leaving the normal and first
        // bonuses to compare.
        m_BeforeBonusDisplay->Setup(city, answer->GoalReward, 0, true);
        m_AfterBonusDisplay->Setup(city, answer->NextGoalReward, 0, true);
    } else {
        m_BeforeBonusDisplay->Setup(city, rank - 1, param->NumTurn, true, false);
        m_AfterBonusDisplay->Setup(city, rank, param->NumTurn, true, false);
    }
}
