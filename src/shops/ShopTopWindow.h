#pragma once

#include "shops/money/GameMoneyShopAllWindow.h"
#include "ui/screens/MenuDialogBase.h"

class FullDialogHeaderController;

/// The way into each of the shops. It shows its own page of five entries, or goes straight into one of them and closes
/// when that shop closes. It answers what the currency shop answered, so its opener learns what was bought.
class ShopTopWindow : public MenuDialogBase {
public:
    enum class ShopSelect { Top, Osusume, Benriitem, Kisekae, Diamond, Coin };

    struct OpenParameter {
        ShopSelect SelectShop = ShopSelect::Top;
        bool ForceMove = false;
    };

    void SetCustomParam(const DialogValue& arg) override;
    void Open(const DialogValue& arg) override;
    DialogValue Close() override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { OnCloseButton(); }
    void OnForeground() override;

    void OnOsusumeButton() { OnEntryButton(ShopSelect::Osusume); }
    void OnBenriitemButton() { OnEntryButton(ShopSelect::Benriitem); }
    void OnKisekaeButton() { OnEntryButton(ShopSelect::Kisekae); }
    void OnDiamondButton() { OnEntryButton(ShopSelect::Diamond); }
    void OnCoinButton() { OnEntryButton(ShopSelect::Coin); }
    void OnCloseButton();
    void OnBackButton();
    void ForceMoveToShop(ShopSelect shop);

private:
    DESCRIBED;

    void OnEntryButton(ShopSelect shop);
    void ItemClickAction(ShopSelect shop);
    void SetShopTopObjectsVisible(bool isVisible);
    void SetShopCloseParam(const DialogValue& result);
    void OpenRecommendShop() { OpenMoneyShop(ShopSelect::Osusume); }
    void OpenBenriShop() { OpenMoneyShop(ShopSelect::Benriitem); }
    void OpenGemShop() { OpenMoneyShop(ShopSelect::Diamond); }
    void OpenCoinShop() { OpenMoneyShop(ShopSelect::Coin); }
    /// Opens the currency shop on the entry's tab.
    void OpenMoneyShop(ShopSelect shop);
    void ShowTopPage();
    void LeaveShops();
    Routine OpenCordeShopFlow();

    Ref<FullDialogHeaderController> m_FullDialogHeaderController;
    Ref<Object> m_OsusumeShopObj;
    Ref<Object> m_BenriitemShopObj;
    Ref<Object> m_KisekaeShopObj;
    Ref<Object> m_DiamondShopObj;
    Ref<Object> m_CoinShopObj;
    /// An entry was chosen, and its shop opens or is open.
    bool m_IsSelected = false;
    bool m_IsOpened = false;
    GameMoneyShopAllWindow::CloseParameter m_CloseParam;
    ShopSelect m_ForceMoveShop = ShopSelect::Top;
    bool m_ForceMove = false;
};
