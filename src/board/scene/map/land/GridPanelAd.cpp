/*
 * Places an advert screen on its cell and plays the animation for its lit or dark state.
 */
#include "board/scene/map/land/GridPanelAd.h"

#include "board/scene/map/FieldMapController.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Describe.h"

DESCRIBE(GridPanelAd, Component) {
    FIELD(m_Animator);
}

void GridPanelAd::Initialize(int x, int y, bool hFlip, bool active, Ref<Object> parent) {
    m_Pos = {x, y};
    // The parent comes first, because the position and scale below are relative to it.
    GetObject().SetParent(std::move(parent));
    GetObject().SetLocalPosition({FieldMapController::Instance()->GetWorldPosition(x, y), 0});
    GetObject().SetLocalScale({hFlip ? -1 : 1, 1, 1});
    Change(active);
}

void GridPanelAd::Change(bool active) {
    m_Active = active;
    m_Animator->Play(active ? "Monitor_ON" : "Monitor_OFF", 0, 0);
}
