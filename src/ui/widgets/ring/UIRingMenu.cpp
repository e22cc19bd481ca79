#include "ui/widgets/ring/UIRingMenu.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Math.h"
#include "foundation/iPhoneScreen.h"
#include "ui/widgets/UIBillboard.h"

DESCRIBE(UIRingMenu, Component) {
    FIELD(m_ScrollRect);
    FIELD(m_ScrollRectMag);
    FIELD(m_ClickDisableDragDistance);
    OPTIONAL_FIELD(m_Background);
    FIELD(m_ChildDistance);
    FIELD(m_ChildOpenDistance);
    FIELD(m_StartAngle);
    FIELD(m_LimitAngle);
    FIELD(m_LimitOpenAngle);
    FIELD(m_IsSelectedCentering);
    FIELD(m_IsClickClose);
    FIELD(m_IsClosedHide);
    FIELD(m_SelectedLocalPositionOffset);
    FIELD(m_SelectedScale);
    FIELD(m_DeselectedScale);
    FIELD(m_IsChildAngleLink);
    FIELD(m_IsNextMenuOpenPositionClickChild);
    FIELD(onOpened);
    FIELD(onClosed);
    FIELD(onChildSelected);
    FIELD(onChildDeselected);
}

namespace {

using SelectStatus = UIRingMenuChild::SelectStatus;

constexpr float ClosingTurnSpeed = 1536;

/// Above -180, and at most 180.
float ShortestTurn(float from, float to) {
    const float turn = glm::mod(to - from, 360.0f);
    return turn > 180 ? turn - 360 : turn;
}

} // namespace

void UIRingMenu::OnCreated() {
    m_ScrollBaseY = m_ScrollRect->content->Height();
    m_ScrollRect->scrolled.Add(Ref(this), [this](Vec2 position) { OnScrollRectValueChange(position); });
    m_CurrentAngle = m_ToAngle = m_StartAngle;
    m_OriginalLocalPosition = GetObject().LocalPosition();
    for (const auto& child : AllChildren()) {
        child->Initialize();
    }
    m_State = State::Closed;
}

UIRingMenu::Children UIRingMenu::AllChildren() const {
    return GetObject().GetAllInChildren<UIRingMenuChild>(Search::IncludeInactive);
}

void UIRingMenu::Open(Vec3 openPosition, float openAngle) {
    const AngleLimit limit = m_LimitOpenAngle.Min == m_LimitOpenAngle.Max ? m_LimitAngle : m_LimitOpenAngle;
    m_CurrentAngle = m_ToAngle = std::max(limit.Min, std::min(openAngle, limit.Max));
    m_ScrollRect->GetObject().SetActive(true);
    m_ScrollRect->SetEnabled(true);
    for (const auto& child : AllChildren()) {
        child->Open(openAngle - m_CurrentAngle);
    }
    GetObject().SetLocalPosition(m_InitLocalPosition = openPosition);
    MoveTo(openPosition, 2 * OpenAnimeTime);
    UpdateRotation();
    onOpened(AllChildren());
    FitScrollContent();
    if (m_Background) m_Background->Show();
    m_State = State::Open;
}

void UIRingMenu::Close(bool isForceClosehide) {
    if (m_State == State::Close) return;
    m_IsForceCloseHide = isForceClosehide;
    if (m_SelectedChild && m_SelectedChild->m_RingMenuNext) m_SelectedChild->m_RingMenuNext->Close(true);
    for (const auto& child : AllChildren()) {
        child->Close();
    }
    onClosed();
    m_ScrollRect->StopMovement();
    m_ScrollRect->SetEnabled(false);
    m_ScrollRect->content->SetHeight(m_ScrollBaseY);
    m_ScrollRect->GetObject().SetActive(false);
    if (m_Background) m_Background->Hide();
    m_State = State::Close;
}

void UIRingMenu::OpenChild(std::string_view childName) {
    for (const auto& child : AllChildren()) {
        if (!childName.empty() && child->GetObject().Name() == childName) return SetSelectedState(child);
    }
}

void UIRingMenu::SetSelectedState(Ref<UIRingMenuChild> child) {
    for (const auto& other : AllChildren()) {
        other->SetSelectStatus(other == child ? SelectStatus::Selected : SelectStatus::Deselected);
    }
    MoveTo(m_InitLocalPosition + m_SelectedLocalPositionOffset, SelectedAnimeTime);
    m_SelectedChild = child;
    m_NextMenuOpenPosition =
        child->GetObject().LocalPosition() + m_OriginalLocalPosition + m_SelectedLocalPositionOffset;
    if (m_IsSelectedCentering) m_ToAngle = m_CurrentAngle + ShortestTurn(m_CurrentAngle, -child->m_Angle);
    m_State = State::SelectCentering;
}

void UIRingMenu::SetSelectEndState(Ref<UIRingMenuChild> child) {
    if (m_NextMenu) m_NextMenu->Close(false);
    MoveTo(m_InitLocalPosition, SelectedAnimeTime);
    onChildDeselected(m_SelectedChild);
    if (child && child != m_SelectedChild) return SetSelectedState(child);
    m_SelectedChild = nullptr;
    m_State = State::SelectEnd;
}

void UIRingMenu::UpdateRotation() {
    for (const auto& child : AllChildren()) {
        child->UpdatePosition();
    }
    for (const auto& billboard : GetObject().GetAllInChildren<UIBillboard>()) {
        billboard->UpdateRotation();
    }
}

void UIRingMenu::Update() {
    if (m_CurrentAngle != m_ToAngle) {
        const float speed = m_State == State::Close ? ClosingTurnSpeed : AutoNextSpeed;
        m_CurrentAngle = App::Math::ChangeValueToTarget(m_CurrentAngle, m_ToAngle, speed * Time::Delta());
        UpdateRotation();
    }
    if (m_Move) StepMove();
    StepState();
}

void UIRingMenu::MoveTo(Vec3 position, float seconds) {
    m_Move = Move{GetObject().LocalPosition(), position, seconds};
}

void UIRingMenu::StepMove() {
    m_Move->elapsed += Time::Delta();
    GetObject().SetLocalPosition(glm::mix(m_Move->from, m_Move->to, std::min(m_Move->elapsed / m_Move->seconds, 1.0f)));
    if (m_Move->elapsed >= m_Move->seconds) m_Move.reset();
}

bool UIRingMenu::IsAtRest() const {
    const Children shown = GetObject().GetAllInChildren<UIRingMenuChild>();
    return !m_Move && std::ranges::all_of(shown, [](const auto& child) { return child->isAnimeEnded(); });
}

void UIRingMenu::StepState() {
    if (m_State == State::Open && IsAtRest()) {
        m_State = State::Opened;
    } else if (m_State == State::SelectCentering && m_CurrentAngle == m_ToAngle) {
        m_State = State::Selected;
        if (m_SelectedChild && m_SelectedChild->m_RingMenuNext) OpenNextMenu();
        onChildSelected(m_SelectedChild);
    } else if (m_State == State::SelectEnd && !m_Move) {
        for (const auto& child : AllChildren()) {
            child->SetSelectStatus(SelectStatus::Normal);
        }
        m_State = State::Opened;
    } else if (m_State == State::Close && IsAtRest()) {
        m_State = State::Closed;
        if (std::exchange(m_IsForceCloseHide, false) || m_IsClosedHide) GetObject().SetActive(false);
    }
}

void UIRingMenu::OpenNextMenu() {
    m_NextMenu = m_SelectedChild->m_RingMenuNext;
    m_NextMenu->GetObject().SetActive(true);
    m_NextMenu->SetParentRingMenu(this);
    if (m_IsNextMenuOpenPositionClickChild) {
        m_NextMenu->Open(m_NextMenuOpenPosition, m_NextMenu->m_StartAngle);
    } else {
        m_NextMenu->Open(m_NextMenu->m_StartAngle + m_CurrentAngle + m_SelectedChild->m_Angle);
    }
}

void UIRingMenu::FitScrollContent() {
    const float range = std::abs(m_LimitAngle.Max - m_LimitAngle.Min);
    if (range == 0) return;
    m_ScrollRect->content->SetHeight(m_ScrollBaseY + range * m_ScrollRectMag * iPhoneScreen::GetTouchScaler().y);
    m_ScrollRect->SetNormalizedPosition(1, 1 - (m_CurrentAngle - m_LimitAngle.Min) / range);
}

void UIRingMenu::OnScrollRectValueChange(Vec2 position) {
    m_CurrentAngle = m_ToAngle = (1 - position.y) * std::abs(m_LimitAngle.Max - m_LimitAngle.Min) + m_LimitAngle.Min;
    UpdateRotation();
}

void UIRingMenu::OnRingMenuPointerDown(const PointerEvent& event) {
    m_PointerDownPosition = event.position * iPhoneScreen::GetTouchScaler();
    m_IsPointerDown = true;
}

void UIRingMenu::OnRingMenuPointerUp(const PointerEvent& event) {
    const bool wasPointerDown = std::exchange(m_IsPointerDown, false);
    const float moved = glm::length(event.position * iPhoneScreen::GetTouchScaler() - m_PointerDownPosition);
    // A drag that the scroll view takes over ends the press too.
    if (!wasPointerDown || !IsOpened() || !m_IsClickClose || event.isDragging) return;
    if (moved > m_ClickDisableDragDistance) return;
    if (m_ParentRingMenu) m_ParentRingMenu->SetSelectEndState({});
    Close(false);
}
