/*
 * Declares the confirming window and the result window of a trade, with the parameters they are
 * opened and closed with. A caller passes the record in OpenParameter and gets it back in
 * CloseParameter when the player agrees.
 */
#pragma once

#include "shops/recycle/RecycleShopItemData.h"
#include "ui/screens/MenuDialogBase.h"

class RecyclingItemInfoDisplay;

/// Asks before one trade. It answers a CloseParameter of Yes, or nothing.
class RecyclingShopBuyWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        RecycleShopItemData ItemData;
    };

    // Carries the record back, so the caller can send the trade without keeping its own copy.
    struct CloseParameter : DialogParameter::CloseParameter {
        RecycleShopItemData ItemData;
        int BuyNum = 1;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void OnAndroidBackButton() override { OnCancelButton(); }
    void OnExecuteButton();
    // Closes without a CloseParameter, which is how the caller can tell a refusal from a Yes.
    void OnCancelButton() { CloseSelf(); }

private:
    DESCRIBED;

    Ref<RecyclingItemInfoDisplay> m_ItemInfoDisplay;
    // Empty until SetCustomParam has received a record.
    std::optional<RecycleShopItemData> m_ItemData;
};

/// Tells what a trade has given.
class RecyclingShopBuyResultWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        RecycleShopItemData ItemData;
    };

    void SetCustomParam(const DialogValue& arg) override;

private:
    DESCRIBED;

    Ref<Text> m_MessageText;
    Ref<RecyclingItemInfoDisplay> m_ItemInfoDisplay;
};
