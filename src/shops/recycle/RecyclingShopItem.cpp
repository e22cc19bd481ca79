/*
 * Turns the shop's trade records into table rows and passes touches on them back to the owner of
 * the list. LoadData orders the records, gives them the two callbacks and hands them to the table;
 * UpdateContent later fills a cell from one record and keeps a copy, which the touch handlers pass
 * to the callback stored inside it.
 */
#include "shops/recycle/RecyclingShopItem.h"

#include "engine/scene/Describe.h"
#include "shops/recycle/RecyclingItemInfoDisplay.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(RecyclingShopItem, TableViewCellBase) {
    FIELD(m_ItemInfoDisplay);
    FIELD(m_SelectButton);
    FIELD(m_PurchaseLimitIcon);
    FIELD(m_SoldOutDisplay);
    HANDLER(OnItemClick);
    HANDLER(OnLongPress);
}

DESCRIBE(RecyclingShopScroll, TableView) {}

void RecyclingShopItem::UpdateContent(const RecycleShopItemData& data) {
    m_ItemData = data;
    m_ItemInfoDisplay->Setup(m_ItemData);
    m_PurchaseLimitIcon->SetActive(data.LimitedNum > 0);
    m_SoldOutDisplay->SetActive(data.IsSoldOut());
    m_SelectButton->interactable = !data.IsSoldOut();
}

void RecyclingShopItem::OnItemClick() {
    if (DataIndex != NoRow) m_ItemData.ClickAction(m_ItemData);
}

// A sold-out trade still shows its crystal's detail.
void RecyclingShopItem::OnLongPress() {
    if (DataIndex != NoRow) m_ItemData.LongPressAction(m_ItemData);
}

void RecyclingShopScroll::LoadData(std::vector<RecycleShopItemData> items,
                                   const RecycleShopItemData::Action& clickAction,
                                   const RecycleShopItemData::Action& longPressAction) {
    // Records with equal DisplayNum keep the order they arrived in. The vector came by value, so
    // sorting it leaves the caller's list untouched.
    std::ranges::stable_sort(items, {}, &RecycleShopItemData::DisplayNum);
    for (RecycleShopItemData& item : items) {
        item.ClickAction = clickAction;
        item.LongPressAction = longPressAction;
    }
    SetRows(std::move(items));
}
