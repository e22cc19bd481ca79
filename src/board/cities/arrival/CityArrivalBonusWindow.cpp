/*
 * Shows the bonus of an arrival, from the server's answer if the parameter carries one and
 * otherwise from the tables. GuidedWindow handles the message and the closing, during which PayOff
 * credits the rows set up here.
 */
#include "board/cities/arrival/CityArrivalBonusWindow.h"

#include "board/cities/CityStanding.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(CityArrivalBonusWindow, MenuDialogBaseEx) {
    FIELD(m_CityNameText);
    FIELD(m_BonusInfoDisplay);
}

void CityArrivalBonusWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    const auto standing = CityStanding::Of(param ? param->CityId : 0);
    if (!standing) return;

    m_CityNameText->SetText(standing->Name());
    if (const auto& answer = param->GoalArrivalData) {
        m_BonusInfoDisplay->Setup(standing->city, answer->GoalReward, answer->EarlyBonusTurn, true);
    } else {
        // A city just raised from rank 1 to 2 pays as rank 1, which is also the rank that brings
        // the first-arrival bonus.
        const int rank = param->IsLevelUp ? standing->rank - 1 : standing->rank;
        m_BonusInfoDisplay->Setup(standing->city, rank, param->NumTurn, true, true);
    }
}
