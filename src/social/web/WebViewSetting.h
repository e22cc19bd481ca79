#pragma once

#include "foundation/Engine.h"

/// What the game's web views have in common.
namespace WebViewSetting {

constexpr auto UserAgent = "Mozilla/5.0 (iPhone; CPU iPhone OS 7_1_2 like Mac OS X) AppleWebKit/537.51.2 "
                           "(KHTML, like Gecko) Version/7.0 Mobile/11D257 Safari/9537.53";
constexpr float BaseScreenWidth = 1136;
constexpr float BaseScreenHeight = 640;

/// Screen pixels inwards from each edge.
struct Margins {
    int m_Left = 0;
    int m_Top = 0;
    int m_Right = 0;
    int m_Bottom = 0;
};

/// `rect` is measured from the top left corner of the base screen.
Margins GetMargins(const Rect& rect);

} // namespace WebViewSetting
