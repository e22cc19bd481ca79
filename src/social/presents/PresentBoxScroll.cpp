/*
 * Turns flat lists of presents into table rows and draws them. PresentBoxScroll pairs the presents
 * up and gives them their click action, while PresentBoxReceiveScroll makes one row for each
 * different item; both pass a fresh row list to SetRows, and a cell's UpdateContent hands its row
 * on to the displays.
 */
#include "social/presents/PresentBoxScroll.h"

#include "engine/scene/Describe.h"
#include "engine/ui/controls/ScrollView.h"
#include "social/presents/PresentBoxItemDisplay.h"

namespace {

constexpr size_t PresentsPerRow = 2;

} // namespace

/// A row of the box. Its template carries the two displays.
class PresentBoxItem : public UITableViewCell<PresentBoxItemData> {
public:
    void UpdateContent(const PresentBoxItemData& data) override {
        // The template decides how many displays there are. One beyond the slots of the row is set
        // up with nothing and hides itself, as does the second display of a row with one present.
        for (size_t slot = 0; slot < m_DataDisplayList.size(); ++slot) {
            m_DataDisplayList[slot]->Setup(slot < data.ItemDataList.size() ? data.ItemDataList[slot] : std::nullopt);
        }
    }

private:
    DESCRIBED;

    std::vector<Ref<PresentBoxItemDisplay>> m_DataDisplayList;
};

DESCRIBE(PresentBoxItem, TableViewCellBase) {
    FIELD(m_DataDisplayList);
}

/// A row of the all-receive window.
class PresentBoxReceiveItem : public UITableViewCell<PresentItemData> {
public:
    void UpdateContent(const PresentItemData& data) override { m_DataDisplay->Setup(data); }

private:
    DESCRIBED;

    Ref<PresentBoxItemDisplay> m_DataDisplay;
};

DESCRIBE(PresentBoxReceiveItem, TableViewCellBase) {
    FIELD(m_DataDisplay);
}

DESCRIBE(PresentBoxScroll, TableView) {}
DESCRIBE(PresentBoxReceiveScroll, TableView) {}

void PresentBoxScroll::LoadData(const std::vector<PresentItemData>& dataList,
                                const PresentItemData::Action& clickAction) {
    std::vector<PresentBoxItemData> rows;
    // Five presents give rows starting at 0, 2 and 4. At 4 there is no index 5, so the last row
    // gets an empty second slot.
    for (size_t first = 0; first < dataList.size(); first += PresentsPerRow) {
        const bool hasSecond = first + 1 < dataList.size();
        rows.emplace_back(dataList[first], hasSecond ? std::optional(dataList[first + 1]) : std::nullopt, clickAction);
    }
    SetRows(std::move(rows));
}

void PresentBoxScroll::SetScrollbarValue(float value) {
    const auto scroll = GetObject().Get<ScrollView>();
    if (!scroll) return;
    // Both axes get the same value, so it takes effect whichever way the list scrolls.
    scroll->SetNormalizedPosition(0, value);
    scroll->SetNormalizedPosition(1, value);
}

void PresentBoxReceiveScroll::LoadData(const std::vector<PresentItemData>& dataList) {
    std::vector<PresentItemData> rows;
    for (const PresentItemData& present : dataList) {
        const auto isSame = [&](const PresentItemData& shown) {
            return shown.Category == present.Category && shown.ItemId == present.ItemId;
        };
        // Items 7, 9 and 7 of one kind give two rows, 7 and 9, in the order of their first
        // appearance.
        if (std::ranges::none_of(rows, isSame)) rows.push_back(present);
    }
    SetRows(std::move(rows));
}
