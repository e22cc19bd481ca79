#pragma once

#include "shops/recycle/RecycleShopItemData.h"
#include "ui/screens/MenuDialogBase.h"

class RecyclingShopScroll;
class RecyclingShopShuffleButton;

/// The recycling shop: trades of crystals and a price for other crystals, one at a time, and new lineups a few times
/// a day. All its state is the server's; the window keeps what the last lineup said.
class RecyclingShopWindow : public MenuDialogBase {
public:
    struct OpenParameter {};

    /// The answer when the lineup that a call named has changed since it was read.
    static constexpr int StaleLineup = 2085;

    void SetCustomParam(const DialogValue& arg) override;
    void OnOpenAnimEnd() override;
    void OnAndroidBackButton() override { OnCloseButton(); }
    void OnCloseButton();
    void OnShuffleButton();

    void ItemClickAtion(const RecycleShopItemData& data);
    void ItemLongPressAction(const RecycleShopItemData& data);

private:
    DESCRIBED;

    /// References into the window.
    struct Menu {
        Ref<RecyclingShopShuffleButton> ShuffleButton;
        Ref<Object> ShuffleText;
        Ref<Text> RestCountText;
        Ref<Text> MessageText;
        FIELDS(ShuffleButton, ShuffleText, RestCountText, MessageText)

        void Setup(int restCount, MenuDefs::PaymentType paymentType, int price, bool nowLoading) const;
    };

    Routine GetLineup();
    /// Shows the lineup of RESULT, and reads it again where its terms of a new lineup cannot be read.
    Routine TakeLineup(NetworkRequestRecycleLineupGet::Result result);
    Routine ReadShuffleTermsAgain();
    void LineupGetCallback(const NetworkRequestRecycleLineupGet::Result& result);
    Routine GetLineupAndShuffle();
    /// Whether the player has agreed to pay for a new lineup.
    RoutineOf<bool> OpenShuffleCheck();
    bool HaveShortageResources(MenuDefs::PaymentType type, int price) const;
    /// Tells that there is no room for more, and keeps the window busy until the notice closes.
    void OpenExcessWindow(int itemId);
    /// Asks, trades, and shows what was received.
    Routine OpenItemBuyWindow(RecycleShopItemData data);
    /// Trades what the confirmation has agreed to, unless it was declined.
    Routine ItemPurchaseDecideCallback(DialogValue answer, RecycleShopItemData data);
    Routine OpenItemBuyResultWindow(RecycleShopItemData data);
    Routine OpenCrystalDetailWindow(int id);
    void PayOff(const RecycleShopItemData& data);
    void LoadList();

    Ref<RecyclingShopScroll> m_Scroll;
    Menu m_Menu;
    std::vector<RecycleShopItemData> m_LineupDataList;
    MenuDefs::PaymentType m_ShufflePriceType{};
    int m_ShufflePrice = 0;
    int m_ShuffleRestCount = 0;
    /// The last lineup answer named the count, the currency and the price of a new lineup.
    bool m_HasShuffleTerms = false;
    bool m_IsPlaying = false;
    bool m_IsOpened = false;
};
