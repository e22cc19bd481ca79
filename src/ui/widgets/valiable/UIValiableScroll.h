#pragma once

#include "ui/widgets/valiable/UIValiableScrollParts.h"

/// A long list of any documents, in rows, shown through a screenful of objects. It can sort, filter and group them,
/// mark them, snap to pages, and with unrestricted movement repeat without end. Use: Initialize, Open, Close.
///
/// The scroll content's pivot is at its top, or at its left end.
class UIValiableScroll : public Component {
public:
    using Content = UIValiableScrollRectContent;
    using Contents = std::vector<Content*>;

    /// A checked entry and its mark.
    struct CheckContentData {
        UIValiableScrollRectContent* Content = nullptr;
        Ref<Object> Icon;
    };

    /// Canvas units a second.
    static constexpr float PageNextMoveMinVelocity = 800;
    static constexpr float PageMoveSpeedMin = 1920;

    /// The entries last until the next call.
    template <class T>
    void Initialize(const std::vector<T>& documents, int sortKindDefault, int attributeDefault) {
        InitializeContentDataList(std::vector<std::any>(documents.begin(), documents.end()));
        m_SortKind = sortKindDefault;
        m_AttributeFlag = attributeDefault;
    }

    void Open(bool isMultiSelect = false, int multiSelectMax = 0, Contents preselected = {});
    /// A negative argument keeps what is in force.
    void SortExec(int sortKind, int attributeFlag);
    void UpdateForce();
    void Close();

    Content* GetContentData(int index) const;
    const Contents& GetContentDataList() const { return m_ContentDataList; }
    /// Takes their objects away. They stay in the list.
    void RemoveRangeContentData(const Contents& entries);

    // Check marks

    void SetCheckContent(Content* entry) { SetCheckContentDataList(entry ? Contents{entry} : Contents()); }
    /// Gives the icon only when the entry had one already.
    Ref<Object> AddCheckContent(Content* entry);
    void RemoveCheckContent(Content* entry);
    void ClearCheckContent() { SetCheckContentDataList({}); }
    void SetCheckContentDataList(Contents entries);
    const Contents& GetCheckContentDataList() const { return m_CheckContentDataList; }

    // The numbered selection

    bool IsMultiSelect() const { return m_IsMultiSelect; }
    void UpdateContentMultiSelect(Content* entry) {
        UpdateContentMultiSelect(entry, GetMultiSelectNo(entry->Index) > 0);
    }
    /// `isSelect` says what the entry is now: true removes it.
    void UpdateContentMultiSelect(Content* entry, bool isSelect);
    void RemoveMultiSelectContent(Content* entry);
    void ResetMultiSelectContent();
    /// From 1, or -1.
    int GetMultiSelectNo(int index) const;
    const Contents& GetMultiSelectContentDataList() const { return m_MultiSelectContentDataList; }

    // Pages

    int CurrentPage() const { return m_PageCurrent; }
    bool IsPageMove() const { return m_PageMove; }
    void SetPageMove(int page, float speed) { BaseSetPageMove(page, speed, false); }
    void PageJump(int page) { BaseSetPageMove(page, PageMoveSpeedMin, true); }
    void PageMoveRelative(int delta, float speed) { SetPageMove(m_PageCurrent + delta, speed); }
    int GetContentPage(const Content& entry) const;

    void Update() override;

    Ref<Object> m_ContentPrefab;
    Ref<Object> m_SeparaterPrefab;
    Ref<UIValiableScrollRect> m_Scroll;
    Vec2 m_ContentSize{100};
    Vec2 m_SeparaterSize{0};
    /// Every entry keeps an object of its own.
    bool m_IsObjFixed = false;
    int m_ContentsRowCount = 1;
    Ref<Object> m_CheckIconPrefab;
    Vec3 CheckIconInitLocalPosition{0};
    Vec3 CheckIconOffsetLoaclPosition{0};
    Ref<Object> m_MultiSelectIconPrefab;
    Vec3 MultiSelectIconOffsetLoaclPosition{0};
    bool m_IsPageAction = false;
    int m_PageSize = 0;
    /// The page is chosen on release, not once the list has slowed down.
    bool m_IsPageMoveResetVelocity = true;
    bool IsDrag = false;

    // Where a hook begins with two numbers, they are the sort kind and the attribute flag.
    Event<Content&> OnContentInitialize;
    std::function<int(int, int, const std::any& first, const std::any& second)> OnSortComparison;
    /// The filter.
    std::function<bool(int, int, const Content&)> OnSortCompleteContentUpdate;
    Event<int> OnSortComplete;
    std::function<bool(int, int, const Content* previous, const Content&)> OnSortIsInsertSeparater;
    /// With the last entry of the group.
    Event<int, int, Content&, UIValiableScrollRectSeparater&> OnSeparaterInitialize;
    std::function<Vec2(const Content&)> OnGetContentSize;
    Event<Content&> OnClickContent;
    Event<Content&> OnLongPressContent;
    Event<int, Object&> OnMultiSelectIconInitialize;
    Event<> OnMultiSelectUpdate;
    Event<Content&, Object&> OnCheckContentUpdate;
    Event<int> OnPageChange;
    Event<Vec2, int> OnScrollValueChange;
    Event<> OnBeginDrag;
    Event<> OnEndDrag;

private:
    int Axis() const { return m_Scroll->vertical ? 1 : 0; }
    Object& ScrollContent() const;
    Vec2 SizeOf(const Content& entry) const { return OnGetContentSize ? OnGetContentSize(entry) : m_ContentSize; }
    Ref<Object> CreateObject(const Ref<Object>& original) const;

    void InitializeContentDataList(std::vector<std::any> documents);
    void SortComplete();
    void CloseGroup(int firstIndex, int count, Content& last);
    void UpdateContentDataListData();
    void UpdateContentDataListDisp();
    void Display(Content& entry, float offset);
    void Bind(Content& entry);
    void UnuseIcon(Content& entry);
    void OnClickExec(Content& entry);
    void OnClickContentMultiSelect(Content& entry);

    void CheckContentUpdate();
    void ClearCheckIcons();
    void UpdateMultiIcon();
    void ChangeSelection(Content* entry, bool isRemoved);

    int PageAt(int* remainder = nullptr) const;
    void OnValueChange(Vec2 position);
    void OnBeginDragBase();
    void OnEndDragBase();
    void CheckPageMove();
    /// A jump arrives at once.
    void BaseSetPageMove(int page, float speed, bool isJump);
    void MoveAlongAxis(float distance);

    std::vector<Content> m_Entries;
    Contents m_ContentDataList;
    std::vector<Ref<Object>> m_ContentIconPool;
    std::vector<Ref<Object>> m_FreeIcons;
    std::vector<Ref<Object>> m_SeparaterList;
    std::vector<CheckContentData> m_CheckIconList;
    std::vector<Ref<Object>> m_MultiSelectIconList;
    Contents m_CheckContentDataList;
    Contents m_MultiSelectContentDataList;
    Vec3 m_ScrollContentRootDefaultLocalPosition{0};
    Vec2 m_ScrollContentRootDefaultSizeDeleta{0};
    int m_SortKind = 0;
    int m_AttributeFlag = 0;
    bool m_IsMultiSelect = false;
    int m_MultiSelectMax = 0;
    Vec2 m_DragEndVelocity{0};
    bool m_PageMove = false;
    bool m_IsMoveCheck = false;
    int m_PageCurrent = 0;
    int m_PageMax = 0;
    float PageMoveSpeed = PageMoveSpeedMin;
};

/// Destroys the objects and empties the list.
void DestroyAll(std::vector<Ref<Object>>& objects);
