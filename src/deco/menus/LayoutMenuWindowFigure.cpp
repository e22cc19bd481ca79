// How the layout menu leaves the player's own figure in sight: the figure often stands on the road beside the land
// where a decoration goes, just where the cost hangs above the cursor or the buttons below it.

#include "board/scene/camera/GameCameraControllerUtil.h"
#include "deco/menus/LayoutMenuWindow.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"

namespace {

/// The room between the player's figure and the buttons that moved down for it, in pixels.
constexpr float ButtonsClearance = 8;

} // namespace

void LayoutMenuWindow::HangButtonsBelow(float drop) {
    if (!m_ButtonRoot) return;
    RectTransform& buttons = *m_ButtonRoot;
    if (!m_ButtonsBelowCursor) m_ButtonsBelowCursor = buttons.Position();
    buttons.SetPosition(*m_ButtonsBelowCursor - Vec2(0, drop));
}

// The buttons go down below the figure's feet, still under the cursor, where the screen has room for them above the
// footer and the list; elsewhere they stay where they hang.
float LayoutMenuWindow::ButtonsBelowThePlayer(float lowestBottom) const {
    if (!m_ButtonRoot) return 0;
    const Rect figure = GameCameraControllerUtil::GetPlayerScreenRect();
    const Rect buttons = ScreenRect(m_ButtonRoot->GetObject());
    if (figure.IsEmpty() || !buttons.Overlaps(figure)) return 0;
    const float drop = buttons.Max().y - figure.Min().y + ButtonsClearance;
    if (buttons.Min().y - drop < lowestBottom) return 0;
    return -ScreenMoveToLocal({0, -drop}).y;
}

// The lowest that the buttons' lower edge may come on the screen: where it stands, at rest, with the body hung as low
// as it may.
float LayoutMenuWindow::LowestButtonsBottom() const {
    const auto frame = GetObject().Get<RectTransform>();
    if (!frame || !m_ButtonRoot) return 0;
    const float lowestBody = std::max(frame->LowerLeft().y + m_ReachBelowLeft.y, LowestAboveDecoList());
    const float bodyOnScreen = LocalToScreen(GetObject(), {0, lowestBody}).y;
    return bodyOnScreen - (LocalToScreen(*m_Body).y - ScreenRect(m_ButtonRoot->GetObject()).Min().y);
}
