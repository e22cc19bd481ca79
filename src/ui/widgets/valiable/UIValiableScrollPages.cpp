/*
 * Snaps the list to pages after a drag or on request. A release leads to CheckPageMove, either at
 * once or from Update when the list has slowed down. That picks a page, and BaseSetPageMove starts
 * the move, which Update carries on through MoveAlongAxis until the target is reached. m_PageMove
 * says that a move is pending or under way, m_IsMoveCheck that its page has been chosen.
 */
#include "ui/widgets/valiable/UIValiableScroll.h"

#include "engine/ui/RectTransform.h"
#include "foundation/Math.h"

namespace {

/// Later pages lie to the right, or below, so the content moves left or up towards them.
float Forward(int axis) {
    return axis == 0 ? -1 : 1;
}

} // namespace

// The nearest page. `remainder` is half a page when the list stands exactly on it.
int UIValiableScroll::PageAt(int* remainder) const {
    if (m_PageSize < 1) return 0;
    const int distance = m_PageSize / 2 + static_cast<int>(m_Scroll->content->Position()[Axis()] * Forward(Axis()));
    // Floor, not integer division, for endless lists before page 0: with pages of 300 and a
    // vertical position of -500, distance is -350 and the page is -2, where division would give
    // -1.
    const int page = static_cast<int>(std::floor(static_cast<float>(distance) / static_cast<float>(m_PageSize)));
    if (remainder) *remainder = distance - page * m_PageSize;
    return page;
}

int UIValiableScroll::GetContentPage(const Content& entry) const {
    if (!entry.ContentSceneNode || m_PageSize < 1) return 0;
    return static_cast<int>(entry.ContentSceneNode->LocalPosition()[Axis()] * -Forward(Axis())) / m_PageSize;
}

void UIValiableScroll::OnValueChange(Vec2 position) {
    UpdateContentDataListDisp();
    OnScrollValueChange(position, PageAt());
}

void UIValiableScroll::OnBeginDragBase() {
    IsDrag = true;
    m_PageMove = false;
    OnBeginDrag();
}

void UIValiableScroll::OnEndDragBase() {
    OnEndDrag();
    IsDrag = false;
    if (!m_IsPageAction) return;
    // Read now, because BaseSetPageMove stops the list.
    m_DragEndVelocity = m_Scroll->velocity;
    m_PageMove = true;
    m_IsMoveCheck = false;
    if (m_IsPageMoveResetVelocity || glm::length(m_DragEndVelocity) < PageNextMoveMinVelocity) CheckPageMove();
}

// A flick needs to go only a quarter of a page.
void UIValiableScroll::CheckPageMove() {
    int remainder = 0;
    int page = PageAt(&remainder);
    const float speed = m_DragEndVelocity[Axis()] * Forward(Axis());
    // At 700 with pages of 300, PageAt gives page 2 and remainder 250; 1000 > 900, so a fast flick
    // goes on to page 3.
    if (speed >= PageNextMoveMinVelocity && 4 * remainder > 3 * m_PageSize) ++page;
    if (speed <= -PageNextMoveMinVelocity && 4 * remainder < m_PageSize) --page;
    SetPageMove(page, std::abs(speed));
}

void UIValiableScroll::BaseSetPageMove(int page, float speed, bool isJump) {
    if (!m_IsPageAction) return;
    const bool isEndless = m_Scroll->movement == ScrollMovement::Unrestricted;
    // The outer max also covers a list without pages, where m_PageMax - 1 is -1.
    m_PageCurrent = isEndless ? page : std::max(0, std::min(page, m_PageMax - 1));
    PageMoveSpeed = std::max(speed, PageMoveSpeedMin);
    m_Scroll->StopMovement();
    m_PageMove = m_IsMoveCheck = true;
    if (!isJump) return;
    MoveAlongAxis(std::numeric_limits<float>::max());
    UpdateContentDataListDisp();
}

void UIValiableScroll::Update() {
    if (!m_PageMove) return;
    if (!m_IsMoveCheck && glm::length(m_Scroll->velocity) <= PageNextMoveMinVelocity) CheckPageMove();
    if (m_IsMoveCheck) MoveAlongAxis(PageMoveSpeed * Time::Delta());
}

void UIValiableScroll::MoveAlongAxis(float distance) {
    const float target = static_cast<float>(m_PageCurrent * m_PageSize) * Forward(Axis());
    Vec2 position = m_Scroll->content->Position();
    position[Axis()] = App::Math::ChangeValueToTarget(position[Axis()], target, distance);
    m_Scroll->StopMovement();
    m_Scroll->content->SetPosition(position);
    if (position[Axis()] != target) return;
    // Cleared before the hook, so that a move started there is not cancelled.
    m_PageMove = false;
    OnPageChange(m_PageCurrent);
}
