#include "events/login/EventLoginBonusWindow.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "events/EventColoring.h"
#include "events/login/LoginBonusUtility.h"

DESCRIBE(EventLoginBonusWindow, LoginBonusWindow) {
    FIELD(m_ColoringTargets);
}

void EventLoginBonusWindow::ColoringTargets::Apply(const MasterData::MasterLoginBonusColorData& data) const {
    using namespace EventColoring;
    SetTargetsListColor(m_BackgroundList, data.BackgroundColor16);
    SetTargetsListColor(m_StripeList, data.BackgroundDesignColor16);
    SetTargetsListColor(m_OverLaceList, data.LaceOverColor16);
    SetTargetsListColor(m_UnderLaceList, data.LaceUnderColor16);
    SetTargetsColor(m_TermText, data.TermTextColor16);
    SetTargetsColor(m_TermFrame, data.TermOverColor16);
}

void EventLoginBonusWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    m_ColorData = nullptr;
    if (!param) return;
    KeepParameter({param->BonusInfo, param->Contents, param->IsLastDate, param->LoginDayNum, param->NewSheet});
    LoginBonusUtility::CreateColoringData(param->ColorId, m_ColorData);
    if (m_ColorData) m_ColoringTargets.Apply(*m_ColorData);
}
