/*
 * Lets a player pick a row on one of four tabs and carries the purchase through as a chain of
 * coroutines. The listing half fetches line-ups into the optional lists and turns them into rows
 * for the scroll. The purchase half receives a clicked row, asks for confirmation, calls the
 * server and then adjusts the local profile and the HUD. A successful purchase ends by refreshing
 * the list of the row's shop type. The lock and purchase flags are shared by both halves, and the
 * close parameter collects what the opener will be told.
 */
#pragma once

#include "data/defs/MenuDefs.h"
#include "data/defs/MenuDialogId.h"
#include "shops/money/GameMoneyShopItemData.h"
#include "shops/money/GlobalShopCalls.h"
#include "ui/screens/MenuDialogBase.h"

class FullDialogHeaderController;
class GameMoneyCategoryTab;
class GameMoneyShopScroll;
class MenuTab;

/// The currency shop: recommended sets, handy items, diamond packs and coin packs on four tabs. It opens in front of
/// the shop top, whose header it borrows, and tells its opener what kind of currency was bought.
class GameMoneyShopAllWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        MenuDefs::ShopType Category = MenuDefs::ShopType::Gem;
        Ref<FullDialogHeaderController> FullDialogHeader;
    };

    // Both flags start false and are independent of each other. Buying a recommended set or a
    // handy item raises neither, even when diamonds or coins pay for it.
    struct CloseParameter : DialogParameter::CloseParameter {
        bool PurchasedGem = false;
        bool PurchasedCoin = false;
    };

    void Open(const DialogValue& arg) override;
    DialogValue Close() override;
    void OnAndroidBackButton() override;
    void OnForeground() override { UpdateDataDisplay(); }
    void SetCustomParam(const DialogValue& arg) override;

    void TabClickAction(Ref<GameMoneyCategoryTab> tab);
    void GemTabDisplay() { ShowTabOf(MenuDefs::ShopType::Gem); }
    void CoinTabDisplay() { ShowTabOf(MenuDefs::ShopType::Coin); }
    void RecommendTabDisplay() { ShowTabOf(MenuDefs::ShopType::Recommend); }
    void BenriitemTabDisplay() { ShowTabOf(MenuDefs::ShopType::Benriitem); }
    void ItemClickAction(const GameMoneyShopItemData& row);
    void SetTabInteractive(bool isInteractive);
    void UpdateDataDisplay();

    void OnCloseButton();
    Routine OnTermsButton();
    Routine OnFundsButton();
    Routine OnOtokuBonusDetailButton(int masterId);

private:
    DESCRIBED;

    // Listing.
    void ShowTabOf(MenuDefs::ShopType type);
    // The purchase flows keep the returned guard in a local variable, so it lives until the
    // coroutine ends, whichever co_return ends it.
    Guard LockTouches();
    Routine GetLineupListTabClick();
    Routine UpdateListAfterPurchase(MenuDefs::ShopType type);
    RoutineOf<bool> RequestLineup(MenuDefs::ShopType type);
    Routine ListRows(MenuDefs::ShopType type);
    void ShowTabMarks();
    std::vector<GameMoneyShopItemData> RowsOf(MenuDefs::ShopType type);
    void ColourTabsOf(MenuDefs::ShopType type);
    Routine OpenWebView(std::string name, std::string url);

    // The birth month and the spending limit.
    RoutineOf<bool> RegisterBirthMonth();
    // True means that the purchase must stop and that the player has already been told why.
    RoutineOf<bool> IsGemPurchaseRefused(const GameMoneyShopItemData& row);

    // Purchases.
    Routine RecommendPurchaseFlow(GameMoneyShopItemData row);
    Routine BenriitemPurchaseFlow(GameMoneyShopItemData row);
    Routine GemPurchaseFlow(GameMoneyShopItemData row);
    Routine BuyGemPack(GameMoneyShopItemData row);
    Routine BuyCoinPack(GameMoneyShopItemData row);
    RoutineOf<bool> Confirm(MenuDialogId id, DialogValue notice);
    bool HasFunds(int priceType, int price);
    void TakePrice(int priceType, int price);
    // A reference is enough here because BuyGemPack awaits the result and its own copy of the row
    // outlives the call.
    RoutineOf<bool> BuyFromStore(const GameMoneyShopItemData& row);
    Routine OpenPurchaseNoticeWindow(GameMoneyShopItemData row);
    Routine OpenPurchaseErrorWindow(GameMoneyShopItemData row);
    std::string GoodsName(const GameMoneyShopItemData& row, bool forNotice) const;

    Ref<GameMoneyShopScroll> m_Scroll;
    Ref<Object> m_AdditionalText;
    Ref<Object> m_LegalObject;
    Ref<Object> m_TabRoot;
    std::vector<Ref<Object>> m_TabSaleObjects;
    std::vector<Ref<Object>> m_TabLimitObjects;

    Ref<GameMoneyCategoryTab> m_ActiveTab;
    std::vector<Ref<GameMoneyCategoryTab>> m_TabList;
    std::vector<Ref<MenuTab>> m_MenuTabList;
    OpenParameter m_CustomParam;
    CloseParameter m_CloseParam;
    // Held by the three top-level flows from before the confirmation until after the closing
    // notice or error message.
    bool m_IsPurchasing = false;
    // A list that has never been received is absent.
    std::optional<std::vector<MasterData::MasterGameMoneyShopItemsData>> m_GemDataList;
    std::optional<std::vector<MasterData::MasterGameMoneyShopItemsData>> m_CoinDataList;
    std::optional<std::vector<NWRecommendShopLineup::LineupInfo>> m_RecommendLineupList;
    // One flat list for all sets: an entry belongs to the set named by its set_id, and
    // RecommendPurchaseFlow filters it by the clicked row.
    std::vector<NWRecommendShopLineup::SetInfo> m_SetContentsList;
    std::optional<std::vector<NWBenriitemShopLineup::LineupInfo>> m_BenriitemLineupList;
    std::vector<int> m_TabSale;
    std::vector<int> m_TabLimit;
    Ref<FullDialogHeaderController> m_FullDialogHeader;
    /// A listing or a purchase runs: tabs, rows and the back key wait.
    bool m_TouchActionDisable = false;
    /// A page that this window opened is showing.
    bool m_IsPlaying = false;
    bool m_IsSetup = true;
};
