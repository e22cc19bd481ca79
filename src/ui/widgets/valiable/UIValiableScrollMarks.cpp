/*
 * Keeps the two kinds of mark, check icons and numbered selection icons, in step with their
 * entries. Check icons are rebuilt from m_CheckContentDataList at each change, while the numbered
 * ones made in Open are only moved, shown or hidden. Both stand in the scroll content at their
 * entry's computed position, so an entry needs no object of its own to be marked.
 */
#include "ui/widgets/valiable/UIValiableScroll.h"

Ref<Object> UIValiableScroll::AddCheckContent(Content* entry) {
    if (!m_CheckIconPrefab) return {};
    const auto checked = std::ranges::find(m_CheckContentDataList, entry);
    if (checked != m_CheckContentDataList.end()) {
        // The icons are rebuilt in the order of the checked list, so a place in one list holds for
        // the other.
        return m_CheckIconList.at(checked - m_CheckContentDataList.begin()).Icon;
    }
    m_CheckContentDataList.push_back(entry);
    CheckContentUpdate();
    return {};
}

void UIValiableScroll::RemoveCheckContent(Content* entry) {
    std::erase(m_CheckContentDataList, entry);
    CheckContentUpdate();
}

void UIValiableScroll::SetCheckContentDataList(Contents entries) {
    m_CheckContentDataList = std::move(entries);
    CheckContentUpdate();
}

void UIValiableScroll::CheckContentUpdate() {
    ClearCheckIcons();
    if (!m_CheckIconPrefab) return;
    for (Content* entry : m_CheckContentDataList) {
        Object& icon = *m_CheckIconList.emplace_back(entry, CreateObject(m_CheckIconPrefab)).Icon;
        icon.SetLocalPosition(entry->VirtualLocalPosition + CheckIconInitLocalPosition + CheckIconOffsetLoaclPosition);
        icon.SetActive(entry->IsVisible);
        OnCheckContentUpdate(*entry, icon);
    }
}

void UIValiableScroll::ClearCheckIcons() {
    for (const CheckContentData& check : std::exchange(m_CheckIconList, {})) {
        if (check.Icon) check.Icon->Destroy();
    }
}

// A checked entry cannot be added here, but it can be removed.
void UIValiableScroll::UpdateContentMultiSelect(Content* entry, bool isSelect) {
    if (isSelect || std::ranges::count(m_CheckContentDataList, entry) == 0) ChangeSelection(entry, isSelect);
}

void UIValiableScroll::RemoveMultiSelectContent(Content* entry) {
    if (GetMultiSelectNo(entry->Index) > 0) ChangeSelection(entry, true);
}

// An addition is refused, without hook or redraw, when the entry's clicks are off, the maximum is
// reached or the entry is already in.
void UIValiableScroll::ChangeSelection(Content* entry, bool isRemoved) {
    Contents& selection = m_MultiSelectContentDataList;
    if (isRemoved) {
        std::erase(selection, entry);
    } else if (entry->IsClickEnable && std::ssize(selection) < m_MultiSelectMax && GetMultiSelectNo(entry->Index) < 0) {
        selection.push_back(entry);
    } else {
        return;
    }
    UpdateMultiIcon();
    OnMultiSelectUpdate();
    UpdateContentDataListDisp();
}

// Unlike ChangeSelection, this does not call OnMultiSelectUpdate.
void UIValiableScroll::ResetMultiSelectContent() {
    m_MultiSelectContentDataList.clear();
    UpdateMultiIcon();
}

// Numbers follow the order of selection and close up: after A, B, C, removing A makes B number 1.
int UIValiableScroll::GetMultiSelectNo(int index) const {
    const Contents& selection = m_MultiSelectContentDataList;
    const auto entry = std::ranges::find(selection, index, &Content::Index);
    return entry == selection.end() ? -1 : static_cast<int>(entry - selection.begin()) + 1;
}

void UIValiableScroll::UpdateMultiIcon() {
    for (size_t place = 0; place < m_MultiSelectIconList.size(); ++place) {
        const Content* entry =
            place < m_MultiSelectContentDataList.size() ? m_MultiSelectContentDataList[place] : nullptr;
        Object& icon = *m_MultiSelectIconList[place];
        // A filtered entry keeps its number while its icon is hidden.
        icon.SetActive(entry && entry->IsVisible);
        if (entry) icon.SetLocalPosition(entry->VirtualLocalPosition + MultiSelectIconOffsetLoaclPosition);
    }
}
