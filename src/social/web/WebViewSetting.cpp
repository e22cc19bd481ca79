/*
 * Turns a rectangle of the base screen into pixel margins: on a screen 2272 wide, x from 284 to
 * 852 leaves 568 on either side.
 */
#include "social/web/WebViewSetting.h"

#include "engine/graphics/Screen.h"

WebViewSetting::Margins WebViewSetting::GetMargins(const Rect& rect) {
    const Vec2 screen = Service<Screen>().Size();
    const Vec2 base(BaseScreenWidth, BaseScreenHeight);
    const glm::ivec2 before(rect.Min() / base * screen);
    const glm::ivec2 after(screen - rect.Max() / base * screen);
    return {before.x, before.y, after.x, after.y};
}
