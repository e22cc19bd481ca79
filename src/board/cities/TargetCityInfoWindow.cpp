/*
 * Fills a window with a city's name, rank, description and bonus, then closes it on a tap or after
 * a wait. SetCustomParam does the filling, and Update and OnCloseButton share `m_WaitingClose`,
 * which is set when the opening animation ends. Until then neither the timer nor a tap has an
 * effect.
 */
#include "board/cities/TargetCityInfoWindow.h"

#include "board/cities/CityStanding.h"
#include "board/cities/bonus/BonusInfoDisplay.h"
#include "data/master/MasterDataManager.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "engine/util/Format.h"
#include "ui/screens/MenuUtilityObjects.h"

DESCRIBE(TargetCityInfoWindow, MenuDialogBase) {
    FIELD(m_CityNameText);
    FIELD(m_CityRankText);
    FIELD(m_CityDescriptionText);
    FIELD(m_BonusInfoDisplay);
    HANDLER(OnCloseButton);
}

void TargetCityInfoWindow::SetCustomParam(const DialogValue& arg) {
    m_ElapsedTime = 0;
    const auto* param = arg.As<OpenParameter>();
    // A missing parameter is passed on as a null city, which has no standing, so `param` is not
    // null past the next check.
    const auto standing = CityStanding::Of(param ? param->CityData : nullptr);
    if (!standing) return;

    m_CityNameText->SetText(standing->Name());
    m_CityRankText->SetText(Format("Lv {0}", standing->rank));
    MenuUtility::SetTextAndRowSize(m_CityDescriptionText, DescriptionWidthCharaMax,
                                   Master().GetText(TextCategory::CityDescription, standing->city.NameId));
    if (const auto& answer = param->GoalArrivalData) {
        m_BonusInfoDisplay->Setup(standing->city, answer->GoalReward, answer->EarlyBonusTurn, false);
    } else {
        // Neither an arrival nor a payment: the early bonus's title counts the turns left, and no
        // reward-up item is applied.
        m_BonusInfoDisplay->Setup(standing->city, standing->rank, MyBoard().NumTurnToDistination, false, false);
    }
}

void TargetCityInfoWindow::Update() {
    if (!m_WaitingClose) return;
    m_ElapsedTime += Time::Delta();
    if (m_ElapsedTime >= WaitTimeToClose) OnCloseButton();
}

void TargetCityInfoWindow::OnCloseButton() {
    // Clearing the flag as it is read lets a tap and the timeout together close the window just
    // once.
    if (std::exchange(m_WaitingClose, false)) CloseSelf();
}
