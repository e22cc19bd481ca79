/*
 * Places a button on its ring by an angle and a radius, which Update moves toward the targets that
 * Open and Close set. The menu's own angle is added at each placement, so the ring can turn
 * without changing the button's angle. A tap reaches the menu as a report, a selection or the end
 * of one, while drags go to the menu's scroll view. Initialize has to find the parent menu first;
 * without it, placement, opening and taps have no effect.
 */
#include "ui/widgets/ring/UIRingMenuChild.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Graphic.h"
#include "foundation/Math.h"
#include "ui/screens/setters/UIBaseColorSetter.h"
#include "ui/widgets/ring/UIRingMenu.h"

DESCRIBE(UIRingMenuChild, Component) {
    FIELD(m_Angle);
    OPTIONAL_FIELD(m_RingMenuNext);
    FIELD(m_NonSelected);
    FIELD(m_Disabled);
}

void UIRingMenuChild::Initialize() {
    m_RingMenuParent = GetObject().GetInParents<UIRingMenu>();
    if (!m_RingMenuParent) return;
    m_CurrentDistance = m_ToDistance = 0;
    UpdatePosition();
    SetSelectStatus(SelectStatus::Normal);
    UpdateDisabled();
    m_State = State::Closed;
}

void UIRingMenuChild::Open(float openAngle) {
    if (!m_RingMenuParent) return;
    m_State = State::Open;
    // This sets the alpha to 1, so it has to come before UpdatePosition, which makes the button
    // transparent at the opening radius.
    SetSelectStatus(SelectStatus::Normal);
    m_CurrentDistance = m_RingMenuParent->m_ChildOpenDistance;
    m_ToDistance = m_RingMenuParent->m_ChildDistance;
    CurrentAngle = m_CurrentDistance > m_ToDistance ? openAngle : m_Angle;
    m_ToAngle = m_Angle;
    UpdatePosition();
}

void UIRingMenuChild::Close() {
    if (!m_RingMenuParent) return;
    m_State = State::Close;
    // Ends a turn still under way, so the button leaves along its present angle.
    m_ToAngle = CurrentAngle;
    m_ToDistance = m_RingMenuParent->m_ChildOpenDistance;
}

// It slides to its radius first, and then turns.
void UIRingMenuChild::Update() {
    if (m_CurrentDistance != m_ToDistance) {
        m_CurrentDistance =
            App::Math::ChangeValueToTarget(m_CurrentDistance, m_ToDistance, DistanceMoveSpeed * Time::Delta());
        UpdatePosition();
    } else if (CurrentAngle != m_ToAngle) {
        CurrentAngle = App::Math::ChangeValueToTarget(CurrentAngle, m_ToAngle, AngleNextSpeed * Time::Delta());
        UpdatePosition();
    }
    // Arrival is judged by the radius alone, so a button can be Opened while it is still turning.
    // The exact comparison relies on the last step landing on the target itself.
    if (m_CurrentDistance == m_ToDistance && !isAnimeEnded())
        m_State = m_State == State::Open ? State::Opened : State::Closed;
}

void UIRingMenuChild::UpdatePosition() {
    if (!m_RingMenuParent) return;
    const UIRingMenu& menu = *m_RingMenuParent;
    const float angle = menu.CurrentAngle() + CurrentAngle;
    const float radians = glm::radians(angle + UIRingMenu::BaseAngleOffset);
    // A total angle of 0 becomes -90 with the offset and gives (1, 0), the right-hand side; 90
    // gives (0, 1), the top.
    GetObject().SetLocalPosition(Vec3(-std::sin(radians), std::cos(radians), 0) * m_CurrentDistance);
    if (menu.m_IsChildAngleLink) GetObject().SetLocalEulerAngles({0, 0, angle});

    const float way = std::abs(menu.m_ChildDistance - menu.m_ChildOpenDistance);
    // Between radii of 300 and 200, a button at 250 has an alpha of 0.5. Radii less than one unit
    // apart leave the alpha alone, which also avoids dividing by zero.
    if (way >= 1) SetAlpha(std::abs(m_CurrentDistance - menu.m_ChildOpenDistance) / way);
}

void UIRingMenuChild::UpdatePositionForce() {
    if (!m_RingMenuParent) return;
    CurrentAngle = m_ToAngle = m_Angle + m_RingMenuParent->m_StartAngle;
    // The targets are set along with the values, so Update has no movement left to make.
    m_CurrentDistance = m_ToDistance = m_RingMenuParent->m_ChildDistance;
    UpdatePosition();
}

void UIRingMenuChild::SetSelectStatus(SelectStatus status) {
    if (!m_RingMenuParent) return;
    float scale = 1;
    if (status == SelectStatus::Selected) scale = m_RingMenuParent->m_SelectedScale;
    if (status == SelectStatus::Deselected) scale = m_RingMenuParent->m_DeselectedScale;
    GetObject().SetActive(true);
    GetObject().SetLocalScale({scale, scale, GetObject().LocalScale().z});
    SetAlpha(status == SelectStatus::Deselected ? 0.5f : 1);
}

void UIRingMenuChild::SetAlpha(float alpha) {
    for (const auto& graphic : GetObject().GetAllInChildren<Graphic>(Search::IncludeInactive)) {
        graphic->SetAlpha(alpha);
    }
}

void UIRingMenuChild::SetDisabled(bool isDisabled) {
    // Only a change repaints, which is why Initialize calls UpdateDisabled itself for the value
    // loaded from the description.
    if (std::exchange(m_Disabled, isDisabled) != isDisabled) UpdateDisabled();
}

void UIRingMenuChild::UpdateDisabled() {
    const Color tint = m_Disabled ? Color{0.5f, 0.5f, 0.5f, 1} : Color{1, 1, 1, 1};
    for (const auto& graphic : GetObject().GetAllInChildren<Graphic>(Search::IncludeInactive)) {
        graphic->color = tint;
    }
    for (const auto& setter : GetObject().GetAllInChildren<UIBaseColorSetter>()) {
        m_Disabled ? setter->UpdateColorBase(tint) : setter->UpdateColor();
    }
}

void UIRingMenuChild::OnRingMenuClick() {
    if (!m_IsClickCheck || m_Disabled || !m_RingMenuParent) return;
    UIRingMenu& menu = *m_RingMenuParent;
    // Tested first, so such a button reports in whatever state the menu is. Other buttons need a
    // menu that is Selected or Opened, and a tap during a transition is dropped.
    if (m_NonSelected) {
        menu.onChildSelected(this);
    } else if (menu.IsSelected()) {
        menu.SetSelectEndState(this);
    } else if (menu.IsOpened()) {
        menu.SetSelectedState(this);
    }
}

void UIRingMenuChild::OnBeginDrag(PointerEvent& event) {
    if (m_RingMenuParent) m_RingMenuParent->m_ScrollRect->OnBeginDrag(event);
}

void UIRingMenuChild::OnDrag(PointerEvent& event) {
    if (!m_RingMenuParent) return;
    // The click stays off until the next press, even if the finger returns. With a limit of 32,
    // straying 40 and coming back is no click, but straying 20 is.
    if (glm::distance(event.position, event.pressPosition) >= m_RingMenuParent->m_ClickDisableDragDistance)
        m_IsClickCheck = false;
    m_RingMenuParent->m_ScrollRect->OnDrag(event);
}

void UIRingMenuChild::OnEndDrag(PointerEvent& event) {
    if (m_RingMenuParent) m_RingMenuParent->m_ScrollRect->OnEndDrag(event);
}
