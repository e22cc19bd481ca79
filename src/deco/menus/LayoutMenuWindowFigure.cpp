// How the layout menu's buttons leave the field in sight: the player's own figure often stands on the road beside the
// land where a decoration goes, just where the buttons hang below the cursor, and near the footer they would hang over
// the piece being placed or the parts of the HUD.

#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "board/turn/hud/GameMenuController.h"
#include "board/turn/hud/PutCostDisplay.h"
#include "deco/DecoCursol.h"
#include "deco/menus/LayoutMenuWindow.h"
#include "engine/core/Clearance.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"

namespace {

/// The room between the buttons and what they moved away from, in pixels.
constexpr float ButtonsClearance = 8;

/// On the screen, what the buttons leave in sight: the player's figure, the piece being placed with the cost above
/// it, and the parts of the HUD.
std::vector<Rect> KeptInSight(const Rect& cost) {
    const Rect screen = Rect::FromCorners(Vec2(0), Service<Screen>().Size());
    std::vector<Rect> parts = GameMenuController::Instance()->HudParts(screen);
    for (const Rect& field : {GameCameraControllerUtil::GetPlayerScreenRect(), cost}) {
        if (!field.IsEmpty()) parts.push_back(field);
    }
    if (const auto cursor = FieldMapController::Instance()->Cursol()) {
        const Rect piece = GameCameraControllerUtil::GetDrawnScreenRect(cursor->GetObject());
        if (!piece.IsEmpty()) parts.push_back(piece);
    }
    return parts;
}

} // namespace

void LayoutMenuWindow::HangButtons(Vec2 move) {
    if (!m_ButtonRoot) return;
    RectTransform& buttons = *m_ButtonRoot;
    if (!m_ButtonsBelowCursor) m_ButtonsBelowCursor = buttons.Position();
    buttons.SetPosition(*m_ButtonsBelowCursor + move);
}

// Where the buttons would cover something to be kept in sight, they move the shortest way that leaves them as near to
// the cursor as the screen allows: aside along the row, below the figure's feet, or above the piece. Where nothing on
// the screen is free of it all, they stay where they hang.
Vec2 LayoutMenuWindow::ButtonsClearOfTheField() const {
    if (!m_ButtonRoot || !m_PutCostDisp) return Vec2(0);
    const Rect buttons = ScreenRect(m_ButtonRoot->GetObject());
    const Rect cost = m_PutCostDisp->GetObject().IsActive() ? CostAtRest() : Rect{};
    const Rect screen = Rect::FromCorners(Vec2(0), Service<Screen>().Size());
    const Vec2 cursor(FieldMapController::Instance()->DecoCursolPosition());
    const auto move = ClearMoveNearestTo(cursor, buttons, KeptInSight(cost), screen, ButtonsClearance);
    return move ? ScreenMoveToLocal(*move) : Vec2(0);
}
