#pragma once

#include "ui/screens/MenuDialogBase.h"

class ResourcesBeforeAfterDisplay;

/// Asks whether to buy the ticked parts, with the coins and diamonds before and after.
class CordeShopPurchaseCheckWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int ItemNum = 0;
        int ExpendCoin = 0;
        int ExpendGem = 0;
    };

    void SetCustomParam(const DialogValue& arg) override;
    DialogValue Close() override;

    void OnYesButton();
    void OnNoButton() { CloseSelf(); }
    void OnCloseButton() { CloseSelf(); }

private:
    DESCRIBED;

    Ref<Text> m_MessageText;
    /// Each hides when nothing of its currency is spent.
    Ref<ResourcesBeforeAfterDisplay> m_CoinBeforeAfter;
    Ref<ResourcesBeforeAfterDisplay> m_GemBeforeAfter;
    DialogParameter::CloseParameter m_CloseParam{DialogParameter::ResultType::No};
};
