#include "data/user/UserProfileData.h"
#include "engine/ui/graphics/Text.h"
#include "server/Feature.h"
#include "server/player/Spending.h"
#include "shops/money/BuyGlobalShopItemNoticeWindow.h"
#include "tests/support/BoardJourney.h"
#include "ui/hud/MenuTab.h"
#include "ui/hud/MenuTabController.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

/// The shortest gap between two taps that the board's touch guard lets through.
constexpr float TouchGuardSeconds = 0.6f;

class CurrencyShop : public BoardJourney {
protected:
    void StartWith(int coins, int gems) {
        StartTurns([=](server::Player& player) {
            auto& wallet = player.State<server::Wallet>();
            wallet.coins = coins;
            wallet.gems = gems;
        });
    }

    /// A player born in January of the year that makes them `age`, who has paid `paid` this month.
    void StartAged(int age, int paid) {
        StartTurns([=](server::Player& player) {
            player.State<server::Wallet>().gems = 0;
            auto& spending = player.State<server::Spending>();
            spending.birthYear = std::stoi(server::FormatTime(player.game.now, "%Y")) - age;
            spending.birthMonth = 1;
            spending.PaidInMonthOf(player.game.now) = paid;
        });
    }

    void OpenShop() {
        Tap("shopLink");
        WaitForDialog(MenuDialogId::GameMoneyShopAll);
        Wait(1);
    }

    void ChooseTab(std::string_view name) {
        Wait(TouchGuardSeconds);
        Tap(name);
        Wait(1);
    }

    void Buy(std::string_view goods, MenuDialogId notice = MenuDialogId::BuyGlobalShopItemNoticeNonScale) {
        Wait(TouchGuardSeconds);
        Tap(goods);
        WaitForDialog(notice);
    }

    static std::string ShownTab() {
        const auto tabs = FindComponent<MenuTabController>();
        return tabs && tabs->ActiveTab() ? tabs->ActiveTab()->GetObject().Name() : "";
    }

    static std::string PaymentLine() { return FindAll("paymentRow/payment").front()->Get<Text>()->GetText(); }

    int ServerHeld(server::RewardType type, int id = 0) {
        int held = 0;
        EditAccount([&](server::Player& player) { held = server::Held(player, type, id); });
        return held;
    }
};

TEST_F(CurrencyShop, AShortSetPaymentShowsRedAndLeadsToTheCoinTab) {
    StartWith(250, 0);
    OpenShop();
    EXPECT_EQ(ShownTab(), "recommend");
    Look("GameMoneyShopRecommend");
    Buy("旅じたくセット", MenuDialogId::BuyGlobalShopItemNotice);
    EXPECT_EQ(PaymentLine(), "250 → <color=red>-50</color>");
    EXPECT_TRUE(IsTextShown("ちょこっとサイコロ 1"));
    Tap("yes");
    WaitForDialog(MenuDialogId::YesNo);
    Tap("はい");
    WaitUntil("the coin packs", [this] { return ShownTab() == "coin" && CallCount("gshop/list") == 1; });
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    EXPECT_EQ(CallCount("gshop/recommend/buy"), 0);
}

TEST_F(CurrencyShop, ASetIsChargedOnceAndDelivered) {
    StartWith(1000, 0);
    OpenShop();
    Buy("旅じたくセット", MenuDialogId::BuyGlobalShopItemNotice);
    Tap("yes");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("旅じたくセットを購入しました！"));
    Tap("OK");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    EXPECT_EQ(CallCount("gshop/recommend/buy"), 1);
    EXPECT_EQ(MyProfile().m_Coin, 700);
    EXPECT_EQ(ServerHeld(server::RewardType::Coin), 700);
    EXPECT_EQ(ServerHeld(server::RewardType::BoardItem, 100024), 2);
    EXPECT_EQ(CallCount("gshop/recommend/list"), 3);
}

TEST_F(CurrencyShop, ACoinPackAddsItsBonusAndListsAgain) {
    StartWith(0, 100);
    OpenShop();
    ChooseTab("コイン");
    Look("GameMoneyShopCoin");
    Buy("30");
    EXPECT_EQ(PaymentLine(), "100 → 70");
    Tap("yes");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_THAT(Server().Requests("gshop/buy/coin").front().body, testing::HasSubstr("\"shop_contents_id\":102"));
    Tap("OK");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    EXPECT_EQ(MyProfile().m_Coin, 6500);
    EXPECT_EQ(MyProfile().m_Gem, 70);
    EXPECT_EQ(ServerHeld(server::RewardType::Coin), 6500);
    EXPECT_EQ(CallCount("gshop/list"), 2);
}

TEST_F(CurrencyShop, DecliningTheBirthMonthClosesTheShop) {
    StartWith(0, 0);
    OpenShop();
    ChooseTab("ダイヤ");
    WaitForDialog(MenuDialogId::BirthInput);
    Tap("MenuDialogBirthInput/close");
    WaitForNoDialog();
    EXPECT_EQ(CallCount("gshop/list"), 0);
    EXPECT_EQ(CallCount("gshop/birthday/set"), 0);
}

TEST_F(CurrencyShop, AFifteenYearOldMaySpendUpToFiveThousandYenAMonth) {
    StartAged(15, 4000);
    OpenShop();
    ChooseTab("ダイヤ");
    Look("GameMoneyShopDiamond");
    EXPECT_EQ(ShownTab(), "gem");
    Buy("￥1200", MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("年齢ごとの上限"));
    Tap("OK");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);

    Buy("￥1000");
    EXPECT_EQ(PaymentLine(), "0 → 110");
    Tap("yes");
    Tap("run");
    WaitForDialog(MenuDialogId::Decide);
    Tap("OK");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    EXPECT_EQ(MyProfile().m_Gem, 110);
    EXPECT_EQ(MyProfile().m_TotalMonthPay, 5000);
    EXPECT_EQ(ServerHeld(server::RewardType::Diamond), 110);
    EXPECT_EQ(CallCount("gshop/buy/gem"), 1);
}

TEST_F(CurrencyShop, ADiamondPackThatTheStoreDoesNotSellIsNotCredited) {
    StartAged(30, 0);
    OpenShop();
    ChooseTab("ダイヤ");
    Buy("￥120");
    Tap("yes");
    Tap("cancel");
    WaitForDialog(MenuDialogId::Decide);
    Tap("OK");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    EXPECT_EQ(CallCount("gshop/buy/gem"), 0);
    EXPECT_EQ(MyProfile().m_Gem, 0);
}

} // namespace
