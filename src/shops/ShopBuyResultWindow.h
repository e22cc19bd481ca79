/*
 * Declares a dialog that is opened with the item's data and shows it through a message text and an
 * item panel.
 */
#pragma once

#include "shops/BoardShopItemData.h"
#include "ui/screens/MenuDialogBaseEx.h"

class ShopItemInfoDisplay;

/// Tells that a shop item has been bought.
class ShopBuyResultWindow : public MenuDialogBaseEx {
public:
    struct OpenParameter {
        BoardShopItemData ItemData;
    };

    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    Ref<Text> m_MessageText;
    Ref<ShopItemInfoDisplay> m_ItemInfoDisplay;
};
