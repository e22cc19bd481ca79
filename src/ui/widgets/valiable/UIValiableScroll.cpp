/*
 * Prepares the entries of a scrolling list, orders and groups them, and lends them objects from a
 * pool. Initialize wraps the documents in entries and fills the pool. Open sets the selection mode
 * and ends in SortExec, which sorts, filters, groups, lays out and shows the list. Close destroys
 * the objects and puts the scroll content back as it was. The list, the check marks and the
 * selection hold plain pointers into m_Entries, so that vector must not be resized while they are
 * in use.
 */
#include "ui/widgets/valiable/UIValiableScroll.h"

#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(UIValiableScroll, Component) {
    FIELD(m_ContentPrefab);
    OPTIONAL_FIELD(m_SeparaterPrefab);
    FIELD(m_Scroll);
    FIELD(m_ContentSize);
    FIELD(m_SeparaterSize);
    FIELD(m_IsObjFixed);
    FIELD(m_ContentsRowCount);
    OPTIONAL_FIELD(m_CheckIconPrefab);
    OPTIONAL_FIELD(CheckIconInitLocalPosition);
    FIELD(CheckIconOffsetLoaclPosition);
    OPTIONAL_FIELD(m_MultiSelectIconPrefab);
    FIELD(MultiSelectIconOffsetLoaclPosition);
    FIELD(m_IsPageAction);
    FIELD(m_PageSize);
    FIELD(m_IsPageMoveResetVelocity);
}

void DestroyAll(std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : std::exchange(objects, {})) {
        if (object) object->Destroy();
    }
}

Object& UIValiableScroll::ScrollContent() const {
    return m_Scroll->content->GetObject();
}

// It hangs on the content's pivot, so that it stays where it is when the content grows.
Ref<Object> UIValiableScroll::CreateObject(const Ref<Object>& original) const {
    const Ref<Object> object = Instantiate(original, ScrollContent());
    RectTransform::Of(*object).SetAnchors(m_Scroll->content->Pivot(), m_Scroll->content->Pivot());
    object->SetActive(false);
    return object;
}

void UIValiableScroll::InitializeContentDataList(std::vector<std::any> documents) {
    const Ref self(this);
    // The list can be initialized again on the same scroll view, so the earlier handlers go first;
    // otherwise one scroll or drag would be handled twice.
    m_Scroll->scrolled.Remove(this);
    m_Scroll->scrolled.Add(self, [this](Vec2 position) { OnValueChange(position); });
    m_Scroll->onBeginDrag.Clear();
    m_Scroll->onBeginDrag.Add(self, [this] { OnBeginDragBase(); });
    m_Scroll->onEndDrag.Clear();
    m_Scroll->onEndDrag.Add(self, [this](Vec2, float) { OnEndDragBase(); });
    m_ScrollContentRootDefaultLocalPosition = ScrollContent().LocalPosition();
    m_ScrollContentRootDefaultSizeDeleta = m_Scroll->content->Size();

    m_ContentDataList = m_CheckContentDataList = m_MultiSelectContentDataList = {};
    // Sized once, before any address is taken, since growing it later would move the entries. The
    // three lists above are emptied because they point into the old ones.
    m_Entries.assign(documents.size(), {});
    for (int index = 0; index < std::ssize(documents); ++index) {
        m_Entries[index] = {index, std::move(documents[index])};
        m_ContentDataList.push_back(&m_Entries[index]);
    }

    // One row more than fills the view, for rows cut at both edges: a view of 450 and rows of 100
    // give 5 + 1 = 6 rows, so 12 objects at 2 a row. The lower bound of 1 prevents a division by
    // zero.
    const float rows = std::ceil(m_Scroll->View().Extent()[Axis()] / std::max(m_ContentSize[Axis()], 1.0f)) + 1;
    const size_t poolSize = m_IsObjFixed ? m_Entries.size() : m_ContentsRowCount * static_cast<size_t>(rows);
    DestroyAll(m_ContentIconPool);
    while (m_ContentPrefab && m_ContentIconPool.size() < poolSize) {
        m_ContentIconPool.push_back(CreateObject(m_ContentPrefab));
    }
    m_FreeIcons = m_ContentIconPool;
}

void UIValiableScroll::Open(bool isMultiSelect, int multiSelectMax, Contents preselected) {
    for (Content& entry : m_Entries) {
        entry.IsClickEnable = true;
    }
    m_IsMultiSelect = isMultiSelect;
    m_MultiSelectMax = multiSelectMax;
    m_MultiSelectContentDataList = std::move(preselected);
    m_CheckContentDataList.clear();
    DestroyAll(m_MultiSelectIconList);
    if (isMultiSelect) OnMultiSelectUpdate();
    for (int number = 1; isMultiSelect && m_MultiSelectIconPrefab && number <= multiSelectMax; ++number) {
        m_MultiSelectIconList.push_back(CreateObject(m_MultiSelectIconPrefab));
        OnMultiSelectIconInitialize(number, *m_MultiSelectIconList.back());
    }
    // Comes last, because it also places the icons made above.
    SortExec(m_SortKind, m_AttributeFlag);
}

void UIValiableScroll::SortExec(int sortKind, int attributeFlag) {
    if (sortKind >= 0) m_SortKind = sortKind;
    if (attributeFlag >= 0) m_AttributeFlag = attributeFlag;
    if (OnSortComparison) {
        // Stable, so ties keep the order the list already had, which is that of the sort before
        // and not that of the documents.
        std::ranges::stable_sort(m_ContentDataList, [this](const Content* first, const Content* second) {
            return OnSortComparison(m_SortKind, m_AttributeFlag, first->Document, second->Document) < 0;
        });
    }
    RemoveRangeContentData(m_ContentDataList);
    // The order matters: the layout needs the visibility and separaters made here, and the marks
    // need the positions that UpdateForce computes.
    SortComplete();
    UpdateForce();
    CheckContentUpdate();
    UpdateMultiIcon();
}

// Filters the entries in list order and cuts the visible ones into groups. With entries 0 to 4,
// entry 1 filtered out and the separater hook answering true at 0 and 3, the groups are first 0,
// count 2 and first 3, count 2. Visible entries before the first such answer belong to no group.
void UIValiableScroll::SortComplete() {
    DestroyAll(m_SeparaterList);
    std::optional<int> groupStart;
    int inGroup = 0;
    Content* previous = nullptr;
    for (int index = 0; index < std::ssize(m_ContentDataList); ++index) {
        Content& entry = *m_ContentDataList[index];
        entry.IsVisible =
            !OnSortCompleteContentUpdate || OnSortCompleteContentUpdate(m_SortKind, m_AttributeFlag, entry);
        if (!entry.IsVisible) continue;
        if (OnSortIsInsertSeparater && OnSortIsInsertSeparater(m_SortKind, m_AttributeFlag, previous, entry)) {
            if (groupStart) CloseGroup(*groupStart, inGroup, *previous);
            groupStart = index;
            inGroup = 0;
        }
        ++inGroup;
        previous = &entry;
    }
    OnSortComplete(static_cast<int>(std::ranges::count_if(m_Entries, &Content::IsVisible)));
    // No later group comes to close the last one.
    if (groupStart) CloseGroup(*groupStart, inGroup, *previous);
}

void UIValiableScroll::CloseGroup(int firstIndex, int count, Content& last) {
    if (!m_SeparaterPrefab) return;
    m_SeparaterList.push_back(CreateObject(m_SeparaterPrefab));
    UIValiableScrollRectSeparater& separater = *m_SeparaterList.back()->GetOrAdd<UIValiableScrollRectSeparater>();
    separater.InsertContentIndex = firstIndex;
    separater.ItemCount = count;
    OnSeparaterInitialize(m_SortKind, m_AttributeFlag, last, separater);
}

void UIValiableScroll::UpdateForce() {
    UpdateContentDataListData();
    UpdateContentDataListDisp();
}

// The entries, the checked list and the selection survive; only their objects go.
void UIValiableScroll::Close() {
    RemoveRangeContentData(m_ContentDataList);
    ClearCheckIcons();
    for (auto* objects : {&m_ContentIconPool, &m_MultiSelectIconList, &m_SeparaterList}) {
        DestroyAll(*objects);
    }
    m_FreeIcons.clear();
    m_PageMove = false;
    m_PageCurrent = 0;
    m_Scroll->content->SetSize(m_ScrollContentRootDefaultSizeDeleta);
    ScrollContent().SetLocalPosition(m_ScrollContentRootDefaultLocalPosition);
}

// Searches the list, because sorting moves entries away from their index. Filtered entries are
// found too; an unknown index gives null.
UIValiableScroll::Content* UIValiableScroll::GetContentData(int index) const {
    const auto entry = std::ranges::find(m_ContentDataList, index, &Content::Index);
    return entry == m_ContentDataList.end() ? nullptr : *entry;
}

void UIValiableScroll::RemoveRangeContentData(const Contents& entries) {
    for (Content* entry : entries) {
        UnuseIcon(*entry);
    }
}
