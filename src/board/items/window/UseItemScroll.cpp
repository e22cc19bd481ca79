/*
 * Lays out one tab's items as a horizontally scrolling grid and reports taps. LoadData gives each
 * item its callbacks, packs the items into columns and hands those to the table. UseItemTableData
 * then spreads a column over its cells, and each UseItemTableView shows one item. Cells can be
 * bound to another item later, so a binding has to set everything the cell shows. A tap travels
 * back through the callback that the item itself carries.
 */
#include "board/items/window/UseItemScroll.h"

#include "app/tutorial/TutorialManager.h"
#include "board/items/window/UsableItems.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "engine/scene/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "ui/hud/MultiImageSelector.h"
#include "ui/screens/MenuUtility.h"

#include <fmt/format.h>

/// One item of the grid.
class UseItemTableView : public Component {
public:
    void SetItemData(const ItemData& item) {
        // Stored first, because SetSelectDisplay reads the stored item rather than the argument.
        m_ItemData = item;
        GetObject().SetName(fmt::format("item{}", item.Id));
        const bool isCrystal = item.TabType == MenuDefs::ItemTabType::Crystal;
        m_NameText->SetText(isCrystal ? MenuUtility::GetCrystalName(item.Id) : MenuUtility::GetRewardItemName(item.Id));
        m_ImageSelector->Apply(UsableItems::ImageName(item));
        m_ItemNumText->SetText(std::to_string(item.HaveNum));
        SetSelectDisplay();
        m_Button->interactable = UsableItems::IsEnabled(item);
        // Must follow the assignment above: it only ever switches the button off, and would be
        // overruled if it ran earlier.
        SetWarpItemInteractable(item.Id);
    }

private:
    DESCRIBED;

    // An item without an IsSelect callback shows no frame. The callback is asked only while
    // binding, so a changed selection appears once the cell is bound again.
    void SetSelectDisplay() { m_SelectFrame->SetActive(m_ItemData.IsSelect && m_ItemData.IsSelect(m_ItemData)); }

    /// A warp leads nowhere until every region is open.
    void SetWarpItemInteractable(int id) {
        const bool isWarp = UsableItems::SelectRegionFromBoardItem(id) != AreaDefs::Region::Non;
        if (isWarp && !MyBoard().IsAreaOpened(AreaDefs::Region::All)) m_Button->interactable = false;
    }

    void OnButtonClick() {
        // The tutorial hears of the tap before the callback acts on it.
        TutorialManager::Instance()->CheckTapAndStopTutorial(TutorialDefs::TapTiming::TapBoardItemFirst);
        // The tap may bind this cell anew.
        const ItemData tapped = m_ItemData;
        // Called without a test, so every item shown here needs a Callback; LoadData sets one on
        // each.
        tapped.Callback(tapped);
    }

    Ref<Text> m_NameText;
    Ref<Text> m_ItemNumText;
    Ref<Button> m_Button;
    Ref<MultiImageSelector> m_ImageSelector;
    Ref<Object> m_SelectFrame;
    ItemData m_ItemData;
};

/// One column of the grid. Its cells without an item are hidden.
class UseItemTableData : public UITableViewCell<UseItemTableGridView> {
public:
    void UpdateContent(const UseItemTableGridView& column) override {
        // Runs over the cells, not the items, so that cells left over from a fuller column are
        // hidden. With one item, row 0 is shown and row 1 is switched off.
        for (size_t row = 0; row < m_DataDisplayList.size(); ++row) {
            const bool hasItem = row < column.ItemDataList.size();
            m_DataDisplayList[row]->GetObject().SetActive(hasItem);
            if (hasItem) m_DataDisplayList[row]->SetItemData(column.ItemDataList[row]);
        }
    }

private:
    DESCRIBED;

    // From the top down, matching ItemDataList. It needs at least ItemsPerColumn cells, as items
    // beyond its size are not shown.
    std::vector<Ref<UseItemTableView>> m_DataDisplayList;
};

DESCRIBE(UseItemTableView, Component) {
    FIELD(m_NameText);
    FIELD(m_ItemNumText);
    FIELD(m_Button);
    FIELD(m_ImageSelector);
    FIELD(m_SelectFrame);
    HANDLER(OnButtonClick);
}

DESCRIBE(UseItemTableData, TableViewCellBase) {
    FIELD(m_DataDisplayList);
}

DESCRIBE(UseItemScroll, TableView) {}

void UseItemScroll::LoadData(MenuDefs::ItemTabType tab, Callback<void(const ItemData&)> onTap,
                             Callback<bool(const ItemData&)> isSelect) {
    constexpr size_t ItemsPerColumn = 2;
    std::vector<UseItemTableGridView> columns;
    for (ItemData& item : UsableItems::List(tab)) {
        item.Callback = onTap;
        item.IsSelect = isSelect;
        // A new column starts when there is none yet or the last is full, so five items become
        // columns of 2, 2 and 1, and an empty tab yields no columns.
        if (columns.empty() || columns.back().ItemDataList.size() == ItemsPerColumn) columns.emplace_back();
        columns.back().ItemDataList.push_back(std::move(item));
    }
    SetRows(std::move(columns));
    ScrollToStart();
}
