/*
 * Colours a login-bonus sheet for an event. SetCustomParam hands the sheet data to the base
 * window, then finds the colour record for the parameter's ColorId and paints the window's parts
 * with it. The same record is kept in m_ColorData, from which CellColors gives it to the base for
 * the cells.
 */
#include "events/login/EventLoginBonusWindow.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "events/EventColoring.h"
#include "events/login/LoginBonusUtility.h"

DESCRIBE(EventLoginBonusWindow, LoginBonusWindow) {
    FIELD(m_ColoringTargets);
}

/// The lower term colour of the record is not used here.
void EventLoginBonusWindow::ColoringTargets::Apply(const MasterData::MasterLoginBonusColorData& data) const {
    SetBackgroundColor(data.BackgroundColor16);
    SetStripeColor(data.BackgroundDesignColor16);
    SetOverLaceColor(data.LaceOverColor16);
    SetUnderLaceColor(data.LaceUnderColor16);
    SetTermTextColor(data.TermTextColor16);
    SetTermFrameColor(data.TermOverColor16);
}

void EventLoginBonusWindow::ColoringTargets::SetBackgroundColor(std::string_view color) const {
    EventColoring::SetTargetsListColor(m_BackgroundList, color);
}

void EventLoginBonusWindow::ColoringTargets::SetStripeColor(std::string_view color) const {
    EventColoring::SetTargetsListColor(m_StripeList, color);
}

void EventLoginBonusWindow::ColoringTargets::SetOverLaceColor(std::string_view color) const {
    EventColoring::SetTargetsListColor(m_OverLaceList, color);
}

void EventLoginBonusWindow::ColoringTargets::SetUnderLaceColor(std::string_view color) const {
    EventColoring::SetTargetsListColor(m_UnderLaceList, color);
}

void EventLoginBonusWindow::ColoringTargets::SetTermTextColor(std::string_view color) const {
    EventColoring::SetTargetsColor(m_TermText, color);
}

void EventLoginBonusWindow::ColoringTargets::SetTermFrameColor(std::string_view color) const {
    EventColoring::SetTargetsColor(m_TermFrame, color);
}

void EventLoginBonusWindow::SetCustomParam(const DialogValue& arg) {
    const auto* param = arg.As<OpenParameter>();
    // Cleared before anything can return, so a record from an earlier opening cannot colour this
    // one.
    m_ColorData = nullptr;
    if (!param) return;
    // The values go over by position, so their order has to follow the base's parameter.
    KeepParameter({param->BonusInfo, param->Contents, param->IsLastDate, param->LoginDayNum, param->NewSheet});
    LoginBonusUtility::CreateColoringData(param->ColorId, m_ColorData);
    // When no record was set the pointer is still null, and the parts keep their present colours.
    if (m_ColorData) m_ColoringTargets.Apply(*m_ColorData);
}
