#pragma once

#include "shops/BoardShopItemData.h"
#include "ui/screens/MenuDialogBaseEx.h"

class BoardShopScroll;

/// The shop of an item-shop panel: its board items side by side. Only a player who stands on the panel may buy, and
/// one purchase runs at a time.
class BoardShopWindow : public MenuDialogBaseEx {
public:
    struct OpenParameter {
        bool CanBuy = true;
        std::vector<NWShopLineup::LineupInfo> LineupData;
    };

    /// The pictures of the items on offer.
    std::vector<std::string> PicturesShownAtOpening(const DialogValue& arg) const override;
    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { OnCloseButton(); }
    void OnCloseButton();

    /// What a cell asks for. It is ignored while another purchase is under way.
    void Buy(const BoardShopItemData& item);

private:
    DESCRIBED;

    /// Marks the window busy until the notice closes.
    void SetPlaying() { m_IsPlaying = true; }
    void OpenShotageWindow();
    void OpenExcessWindow(int itemId);
    /// Asks how many, and buys them.
    Routine OpenBuyWindw(BoardShopItemData item);
    /// Buys what the buy-count dialog has answered, unless it was cancelled.
    Routine ShopBuyCloseCallback(DialogValue answer, int itemId);
    /// Whether the server has sold them.
    RoutineOf<bool> ServerWait(int itemId, int quantity, CallPrice price);

    Ref<BoardShopScroll> m_Scroll;
    Ref<Text> m_MessageText;
    bool m_IsPlaying = false;
    bool m_HasOpened = false;
};
