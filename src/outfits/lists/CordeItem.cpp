/*
 * Binds a list cell to its row and turns gestures into that row's callbacks. UpdateContent keeps a
 * copy of the row, and the tap and long-press handlers read it later, so a cell acts for whichever
 * row it was given last. The cart cells change only the marks shown or the tap sound.
 */
#include "outfits/lists/CordeItem.h"

#include "engine/scene/Describe.h"
#include "foundation/sound/SoundUtil.h"
#include "outfits/lists/CordeDataDisplay.h"

DESCRIBE(CordeItem, TableViewCellBase) {
    FIELD(m_ItemDataDisplay);
    HANDLER(OnClickButton);
    HANDLER(OnLongPress);
}

DESCRIBE(CordeShopCartItem, CordeItem) {
    FIELD(m_SelectIcon);
    OPTIONAL_FIELD(m_SellingPriceObject);
    OPTIONAL_FIELD(m_ArrowObject);
}

DESCRIBE(CordeShopInstantCartItem, CordeItem) {}

void CordeItem::UpdateContent(const CordeItemData& row) {
    m_ItemData = row;
    m_ItemDataDisplay->Setup(row);
}

// An action may bind this cell anew, so it gets a copy of the row.

void CordeItem::OnClickButton() {
    const CordeItemData row = m_ItemData;
    row.ClickAction(row);
    PlayTapSound();
}

void CordeItem::OnLongPress() {
    const CordeItemData row = m_ItemData;
    row.LongPressAction(row);
}

void CordeItem::PlayTapSound() const {
    SoundUtil::PlaySeCursor();
}

void CordeShopCartItem::UpdateContent(const CordeItemData& row) {
    CordeItem::UpdateContent(row);
    // A series row has a null CordeData, and testing that first keeps IsSelectCorde from being
    // called for it.
    m_SelectIcon->SetActive(row.CordeData && row.IsSelectCorde(row.Id));
    if (m_SellingPriceObject) m_SellingPriceObject->SetActive(row.IsSale);
    if (m_ArrowObject) m_ArrowObject->SetActive(row.IsSale);
}

void CordeShopInstantCartItem::PlayTapSound() const {
    SoundUtil::PlaySEOnCancel();
}
