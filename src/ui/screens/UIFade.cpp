#include "ui/screens/UIFade.h"

#include "engine/scene/Describe.h"

DESCRIBE(UIFade, TimedFade) {}

void UIFade::SetFadeColor(ColorTypes colorTypes) {
    constexpr Color TipsBackGround{0.41f, 0.93f, 0.97f};
    if (colorTypes == ColorTypes::Black) SetFadeColor(Color::Black());
    if (colorTypes == ColorTypes::White) SetFadeColor(Color::White());
    if (colorTypes == ColorTypes::TipsBackGround) SetFadeColor(TipsBackGround);
}
