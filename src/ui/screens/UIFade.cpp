/*
 * Maps the named colour types to actual fade colours, taking the tips' backdrop colour from a
 * described field.
 */
#include "ui/screens/UIFade.h"

#include "engine/scene/Describe.h"

DESCRIBE(UIFade, TimedFade) {
    FIELD(m_TipsBackGroundColor);
}

void UIFade::SetFadeColor(ColorTypes colorTypes) {
    if (colorTypes == ColorTypes::Black) SetFadeColor(Color::Black());
    if (colorTypes == ColorTypes::White) SetFadeColor(Color::White());
    if (colorTypes == ColorTypes::TipsBackGround) SetFadeColor(m_TipsBackGroundColor);
}
