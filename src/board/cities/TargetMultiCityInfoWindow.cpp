/*
 * Shows a multi-destination city's name, rank and full list of reward bands. The bands come with
 * the parameter, and SetupAll lays them out in rows. The window has no timer, so it stays until
 * TouchUp.
 */
#include "board/cities/TargetMultiCityInfoWindow.h"

#include "board/cities/CityStanding.h"
#include "board/cities/bonus/BonusInfoMultiDisplay.h"
#include "data/master/MasterDataManager.h"
#include "data/master/ids/MasterTextHomeDefine.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(TargetMultiCityInfoWindow, MenuDialogBase) {
    FIELD(m_CityNameText);
    FIELD(m_CityRankText);
    FIELD(m_MultiBonusInfoDisplay);
    HANDLER(TouchUp);
}

void TargetMultiCityInfoWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    const auto standing = CityStanding::Of(param ? param->CityData : nullptr);
    if (!standing) return;

    m_CityNameText->SetText(standing->Name() + HomeText(MasterTextHomeDefine::MULTI_TITLE));
    m_CityRankText->SetText(CityStanding::RankText(standing->rank));
    m_MultiBonusInfoDisplay->SetupAll(param->Bonus);
}

void TargetMultiCityInfoWindow::TouchUp() {
    // Taps count once the opening animation has ended, and the first one clears the flag, so a
    // second cannot close the window again.
    if (std::exchange(m_WaitingClose, false)) CloseSelf();
}
