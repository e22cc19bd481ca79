/*
 * Fills one row of an item shop's table and, on a tap, hands the item held by its panel to the
 * window that contains it.
 */
#include "shops/board/BoardShopItem.h"

#include "data/master/MasterDataManager.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "shops/ShopItemInfoDisplay.h"
#include "shops/board/BoardShopWindow.h"
#include "ui/widgets/MultiButton.h"

DESCRIBE(BoardShopItem, TableViewCellBase) {
    FIELD(m_Description);
    FIELD(m_SelectButton);
    FIELD(m_ItemInfoDisplay);
    HANDLER(OnItemButton);
}

void BoardShopItem::UpdateContent(const BoardShopItemData& data) {
    m_SelectButton->interactable = data.CanBuy;
    m_ItemInfoDisplay->Setup(data, 1);
    const auto* item = Master().GetMasterBoarditemData(data.MasterData.Id);
    // An id without a board item record gets an empty description.
    m_Description->SetText(item ? Master().GetText(TextCategory::BoarditemDescription, item->DescriptionId) : "");
}

void BoardShopItem::OnItemButton() {
    if (DataIndex == NoRow) return;
    // Found among the parents at the tap, so the cell has to sit under a BoardShopWindow.
    GetObject().GetInParents<BoardShopWindow>()->Buy(m_ItemInfoDisplay->ItemData());
}
