/*
 * Places the entries along the scroll axis and decides which of them get an object.
 * UpdateContentDataListData computes positions and the content's length from the sorted list.
 * UpdateContentDataListDisp compares these with the view, takes objects back from entries out of
 * sight and lets Display lend them to those in sight. Objects pass through m_FreeIcons, which
 * UnuseIcon fills and Display drains. Positions must be up to date before the second step runs.
 */
#include "ui/widgets/valiable/UIValiableScroll.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "ui/widgets/touch/UICustomTouchInputEventTrigger.h"

void UIValiableScroll::UpdateContentDataListData() {
    const int axis = Axis();
    const auto place = [axis](float along, float across) {
        return axis == 1 ? Vec3(across, -along, 0) : Vec3(along, -across, 0);
    };
    // Centres the row on 0: three columns of 100 start at -100 and go on to 0 and 100.
    const float rowStart = m_ContentSize[1 - axis] * static_cast<float>(1 - m_ContentsRowCount) / 2;
    float along = 0;
    float across = rowStart;
    int inRow = 0;
    // Adds nothing for an empty row, so a row that is already complete is not counted again before
    // a separater or at the end.
    const auto endRow = [&](float length) {
        if (std::exchange(inRow, 0) > 0) along += length;
        across = rowStart;
    };

    auto separater = m_SeparaterList.begin();
    for (int index = 0; index < std::ssize(m_ContentDataList); ++index) {
        Content& entry = *m_ContentDataList[index];
        if (!entry.IsVisible) continue;
        // One walk is enough, because SortComplete makes the separaters in rising
        // InsertContentIndex.
        if (separater != m_SeparaterList.end() &&
            (*separater)->Get<UIValiableScrollRectSeparater>()->InsertContentIndex == index) {
            endRow(m_ContentSize[axis]);
            const Vec3 at = place(along, 0);
            UIValiableScrollRectSeparater& mark = *(*separater++)->Get<UIValiableScrollRectSeparater>();
            mark.SetVirtualLocalPosition(at.x, at.y);
            mark.UpdatePostion();
            along += m_SeparaterSize[axis];
        }
        const Vec2 size = SizeOf(entry);
        entry.VirtualLocalPosition = place(along + size[axis] / 2, across);
        across += size[1 - axis];
        if (++inRow == m_ContentsRowCount) endRow(size[axis]);
    }
    endRow(m_ContentSize[axis]);

    m_Scroll->content->SetExtent(axis, along);
    m_Scroll->content->SetExtent(1 - axis, static_cast<float>(m_ContentsRowCount) * m_ContentSize[1 - axis]);
    // Rounds up: a length of 950 with pages of 300 gives 1249 / 300 = 4 pages.
    if (m_PageSize > 0) m_PageMax = (static_cast<int>(along) + m_PageSize - 1) / m_PageSize;
}

void UIValiableScroll::UpdateContentDataListDisp() {
    const int axis = Axis();
    const float view = m_Scroll->View().Extent()[axis];
    const float length = m_Scroll->content->Extent()[axis];
    const float low = m_Scroll->View().LowerLeft()[axis] - ScrollContent().LocalPosition()[axis];
    const auto isInView = [&](float centre, float size) {
        return centre - size / 2 <= low + view && low < centre + size / 2;
    };
    for (const Ref<Object>& separater : m_SeparaterList) {
        const Vec2 at = separater->Get<UIValiableScrollRectSeparater>()->GetVirtualLocalPosition();
        separater->SetActive(isInView(at[axis], m_SeparaterSize[axis]));
    }

    std::vector<float> offsets = {0};
    if (m_Scroll->movement == ScrollMovement::Unrestricted && length > view) {
        // Shifts by whole lengths bring the list back into view. In a horizontal list 1000 long
        // with low at 2300, lap is 2000, and an entry centred at 350 shows at 2350. The laps on
        // either side serve both signs of low and a view that lies across a seam.
        const float lap = length * std::trunc(low / length);
        offsets = {lap - length, lap, lap + length, lap + 2 * length};
    }

    // Those that have left give their objects back first.
    std::vector<std::pair<Content*, float>> shown;
    for (Content* entry : m_ContentDataList) {
        const auto offset = std::ranges::find_if(offsets, [&](float trial) {
            return entry->IsVisible && isInView(entry->VirtualLocalPosition[axis] + trial, SizeOf(*entry)[axis]);
        });
        offset == offsets.end() ? UnuseIcon(*entry) : shown.push_back({entry, *offset});
    }
    for (const auto& [entry, offset] : shown) {
        Display(*entry, offset);
    }
}

void UIValiableScroll::Display(Content& entry, float offset) {
    if (!entry.ContentSceneNode) {
        // With the pool empty the entry stays without an object until a later pass.
        if (m_FreeIcons.empty()) return;
        entry.ContentSceneNode = m_FreeIcons.front();
        m_FreeIcons.erase(m_FreeIcons.begin());
        entry.IsInitialize = false;
        Bind(entry);
    }
    Vec3 position = entry.VirtualLocalPosition;
    position[Axis()] += offset;
    entry.ContentSceneNode->SetActive(true);
    entry.ContentSceneNode->SetLocalPosition(position);
    // Runs the hook once for each lending, when the object is already active and in place. A fixed
    // object is lent only once.
    if (!std::exchange(entry.IsInitialize, true)) OnContentInitialize(entry);
}

void UIValiableScroll::Bind(Content& entry) {
    for (const auto& button : entry.ContentSceneNode->GetAllInChildren<Button>(Search::IncludeInactive)) {
        // The object may have served another entry, whose handlers must go. The new ones refer to
        // the entry itself and read m_IsMultiSelect at the moment of the click.
        button->click.Clear();
        button->click.Add(Ref(this),
                          [this, &entry] { m_IsMultiSelect ? OnClickContentMultiSelect(entry) : OnClickExec(entry); });
        auto& longPress = button->GetObject().GetOrAdd<UICustomTouchInputEventTrigger>()->onLongPress;
        longPress.Clear();
        longPress.Add(Ref(this), [this, &entry](const PointerEvent&) { OnLongPressContent(entry); });
    }
}

void UIValiableScroll::UnuseIcon(Content& entry) {
    if (!entry.ContentSceneNode) return;
    entry.ContentSceneNode->SetActive(false);
    // A fixed object stays with its entry and is only hidden.
    if (!m_IsObjFixed) m_FreeIcons.push_back(std::exchange(entry.ContentSceneNode, nullptr));
}

void UIValiableScroll::OnClickExec(Content& entry) {
    if (entry.IsClickEnable) OnClickContent(entry);
}

void UIValiableScroll::OnClickContentMultiSelect(Content& entry) {
    ChangeSelection(&entry, GetMultiSelectNo(entry.Index) > 0);
}
