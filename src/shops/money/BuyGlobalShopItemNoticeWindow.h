#pragma once

#include "ui/screens/MenuDialogBase.h"

namespace QMLib {
class ImageSelector;
}

/// Asks whether to buy goods of the currency shop: what they are, what they hold, and the payment before and after.
class BuyGlobalShopItemNoticeWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        std::vector<std::string> BuyItemsAndNums;
        int PriceType = -1; ///< 0 coins, 1 diamonds; any other hides the icon.
        std::string PaymentResult;
        std::string SetName;
    };

    struct CloseParameter : DialogParameter::CloseParameter {};

    void Initialize() override { m_IsDecided = false; }
    void SetCustomParam(const DialogValue& arg) override;
    void OnAndroidBackButton() override { OnNoButton(); }
    DialogValue Close() override;

    void OnYesButton() { Decide(DialogParameter::ResultType::Yes); }
    void OnNoButton() { Decide(DialogParameter::ResultType::No); }
    void OnCloseButton() { Decide(DialogParameter::ResultType::No); }

private:
    DESCRIBED;

    void Decide(DialogParameter::ResultType result);

    Ref<Text> m_SetNameText;
    Ref<Text> m_SetDetailText;
    Ref<Text> m_UseResourceText;
    Ref<QMLib::ImageSelector> m_UseResourceIcon;
    Ref<Object> m_UseResourceIconImage;
    CloseParameter m_Result{{DialogParameter::ResultType::No}};
    bool m_IsDecided = false;
};
