#include "ui/widgets/UIScrollPagePointer.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(UIScrollPagePointerChild, Component) {
    FIELD(m_OnObject);
    FIELD(m_OffObject);
}

DESCRIBE(UIScrollPagePointer, Component) {
    FIELD(m_ScrollRect);
    FIELD(m_PageSize);
    FIELD(m_StartOffset);
}

using DotState = UIScrollPagePointerChild::State;

void UIScrollPagePointerChild::SetPointerState(State state) {
    m_OnObject->SetActive(state == State::On);
    m_OffObject->SetActive(state == State::Off);
}

void UIScrollPagePointer::OnStarted() {
    m_ChildList = GetObject().GetAllInChildren<UIScrollPagePointerChild>(Search::IncludeInactive);
    for (const auto& dot : m_ChildList) {
        dot->SetPointerState(DotState::Off);
    }
}

void UIScrollPagePointer::Update() {
    if (!m_ScrollRect || m_PageSize <= 0) return;
    const int axis = m_ScrollRect->horizontal ? 0 : 1;
    const RectTransform& view = m_ScrollRect->View();
    const float low = view.LowerLeft()[axis] - m_ScrollRect->content->GetObject().LocalPosition()[axis];
    float middle = m_StartOffset + m_PageSize / 2;
    for (const auto& dot : m_ChildList) {
        dot->SetPointerState(low <= middle && middle <= low + view.Extent()[axis] ? DotState::On : DotState::Off);
        middle += m_PageSize;
    }
}
