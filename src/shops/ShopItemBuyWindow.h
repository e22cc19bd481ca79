#pragma once

#include "shops/BoardShopItemData.h"
#include "ui/screens/MenuDialogBase.h"

class NumberCounter;
class ShopItemInfoDisplay;

/// Asks how many of a shop item to buy. It answers a CloseParameter, or nothing when it is cancelled.
class ShopItemBuyWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        BoardShopItemData ItemData;
        /// True from the city shop, false from the item shop. The window prices by ItemData alone, so it does not
        /// read this.
        bool UsePriceRate = true;
        bool IsExchange = false;
        /// Whether to tell how many of a limited item are left.
        bool ExecuteLimitAmountNotine = true;
    };

    struct CloseParameter : DialogParameter::CloseParameter {
        BoardShopItemData ItemData;
        int BuyNum = 1;
        bool UseExtraPrice = false;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { OnCancelButton(); }

    void OnNumUpdate();
    void OnExecuteButton();
    void OnCancelButton() { CloseSelf(); }

private:
    DESCRIBED;

    Ref<Text> m_MessageText;
    Ref<ShopItemInfoDisplay> m_ItemInfoDisplay;
    Ref<NumberCounter> m_NumberCounter;
    int m_NumOfMaxBuy = 0;
    bool m_OwesLimitNotice = false;
};
