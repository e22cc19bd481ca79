#pragma once

#include "data/defs/MenuDefs.h"
#include "ui/screens/MenuDialogBase.h"

namespace QMLib {
class ImageSelector;
}

/// Asks whether to buy the ticked parts, with the coins and diamonds before and after.
class CordeShopPurchaseCheckWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int ItemNum = 0;
        int ExpendCoin = 0;
        int ExpendGem = 0;
    };

    /// One currency's balance before and after. It hides when nothing of that currency is spent.
    struct GameMoneyBeforeAfter {
        Ref<Object> Root;
        Ref<QMLib::ImageSelector> MoneyIcon;
        Ref<Text> BeforeMoneyText;
        Ref<Text> AfterMoneyText;

        void Setup(MenuDefs::PaymentType type, int amount) const;
    };

    void SetCustomParam(const DialogValue& arg) override;
    DialogValue Close() override;

    void OnYesButton();
    void OnNoButton() { CloseSelf(); }
    void OnCloseButton() { CloseSelf(); }

private:
    DESCRIBED;

    Ref<Text> m_MessageText;
    Ref<Object> m_CoinRoot;
    Ref<QMLib::ImageSelector> m_CoinIcon;
    Ref<Text> m_CoinBeforeText;
    Ref<Text> m_CoinAfterText;
    Ref<Object> m_GemRoot;
    Ref<QMLib::ImageSelector> m_GemIcon;
    Ref<Text> m_GemBeforeText;
    Ref<Text> m_GemAfterText;
    DialogParameter::CloseParameter m_CloseParam{DialogParameter::ResultType::No};
};
