#include "ui/widgets/UIZSort.h"

#include "engine/scene/Describe.h"

DESCRIBE(UIZSort, Component) {
    FIELD(m_SortType);
}

DESCRIBE(UIZSortRoot, Component) {
    FIELD(m_ZSortObjectList);
    FIELD(IsSortExecOneShot);
}

void UIZSortRoot::SortExec() {
    if (std::exchange(IsSortExecOk, true) && IsSortExecOneShot) return;
    if (m_ZSortObjectList.empty()) {
        m_ZSortObjectList = GetObject().GetAllInChildren<UIZSort>();
        return;
    }

    auto shown = m_ZSortObjectList;
    std::erase_if(shown, [](const auto& entry) { return !entry || !entry->GetObject().IsActiveSelf(); });
    std::ranges::stable_sort(shown, [](const auto& a, const auto& b) { return ZSortObjectComparison(a, b) < 0; });
    for (const auto& entry : shown) {
        if (entry->m_SortType == UIZSort::SortType::Normal) entry->GetObject().SetAsFirstSibling();
    }
    for (const auto& entry : shown) {
        if (entry->m_SortType == UIZSort::SortType::Last) entry->GetObject().SetAsLastSibling();
        if (entry->m_SortType == UIZSort::SortType::First) entry->GetObject().SetAsFirstSibling();
    }
}

int UIZSortRoot::ZSortObjectComparison(const Ref<UIZSort>& a, const Ref<UIZSort>& b) {
    const float depthA = a->GetObject().WorldPosition().z;
    const float depthB = b->GetObject().WorldPosition().z;
    return depthA < depthB ? -1 : depthA > depthB ? 1 : 0;
}
