/*
 * Drives the currency shop as a player would, by taps on named objects or shown words, then
 * compares the screen with the device's profile and the server's account. A test first sets its
 * holdings with StartHolding: coins, diamonds and, where they matter, age and yen already paid
 * this month. OpenShop, ChooseTab and Buy lead to a question, and the test itself taps the answer
 * and waits for the dialog that follows. Call counts show which requests a path sends, so an extra
 * or missing listing fails a test even when the screen looks right.
 */
#include "data/user/UserProfileData.h"
#include "engine/ui/graphics/Text.h"
#include "server/Feature.h"
#include "shops/ShopTopWindow.h"
#include "tests/support/ChangedAnswer.h"
#include "tests/support/ShopJourney.h"
#include "ui/hud/MenuTab.h"
#include "ui/hud/MenuTabController.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

// The helpers keep no state of their own, and each of those that tap waits before it returns, so
// they can be called one after another.
class CurrencyShop : public ShopJourney {
protected:
    void OpenShop() {
        Tap("shopLink");
        WaitForDialog(MenuDialogId::GameMoneyShopAll);
        Wait(1);
    }

    // Takes the tab's caption. It does not check what came up, because the diamond tab may bring
    // the birth month dialog instead of a list.
    void ChooseTab(std::string_view name) {
        TapAfterGuard(name);
        Wait(1);
    }

    // Stops at the dialog that the tap brings up, and nothing is paid yet. Callers pass another
    // notice where the default does not appear: sets have their own question, and a pack beyond
    // the month's limit brings a Decide dialog.
    void Buy(std::string_view goods, MenuDialogId notice = MenuDialogId::BuyGlobalShopItemNoticeNonScale) {
        TapAfterGuard(goods);
        WaitForDialog(notice);
    }

    // Gives an empty string while there is no tab controller or no active tab, so it can be polled
    // inside WaitUntil.
    static std::string ShownTab() {
        const auto tabs = FindComponent<MenuTabController>();
        return tabs && tabs->ActiveTab() ? tabs->ActiveTab()->GetObject().Name() : "";
    }

    // Needs a question with a payment row on screen, since front() has no answer for an empty
    // result. The line reads as the holding before and after, such as "100 → 70".
    static std::string PaymentLine() { return FindAll("paymentRow/payment").front()->Get<Text>()->GetText(); }
};

// The set costs 300 coins, so 250 held gives 250 - 300 = -50. Agreeing to pay leads to a second
// question, whose yes opens the coin tab, and no purchase is sent.
TEST_F(CurrencyShop, AShortSetPaymentShowsRedAndLeadsToTheCoinTab) {
    StartHolding(250, 0);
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

// The coins go from 1000 to 700 on both the device and the server, and a single buy request shows
// that the charge was made once.
TEST_F(CurrencyShop, ASetIsChargedOnceAndDelivered) {
    StartHolding(1000, 0);
    OpenShop();
    Buy("旅じたくセット", MenuDialogId::BuyGlobalShopItemNotice);
    Tap("yes");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("旅じたくセットを購入しました！"));
    // The counter must already show 700 here, before the OK below closes the message.
    WaitUntil("the shop's coins while the purchase is told",
              [] { return FindAll("bar/counters/coins/value").front()->Get<Text>()->GetText() == "700"; });
    Tap("OK");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    EXPECT_EQ(CallCount("gshop/recommend/buy"), 1);
    EXPECT_EQ(MyProfile().m_Coin, 700);
    EXPECT_EQ(ServerHeld(server::RewardType::Coin), 700);
    EXPECT_EQ(ServerHeld(server::RewardType::BoardItem, 100024), 2);
    EXPECT_EQ(CallCount("gshop/recommend/list"), 3);
}

/// What the travel set's row carries in place of its price: a discarded value removes the key.
class CurrencyShopDamage : public CurrencyShop, public testing::WithParamInterface<server::Json> {};

// A set whose price cannot be read is not offered: from its default it would be sold for nothing on the device, and
// the 300 coins that the server takes for it would stay in the device's wallet.
TEST_P(CurrencyShopDamage, ASetWhosePriceCannotBeReadIsNotOffered) {
    constexpr int TravelSet = 14;
    StartHolding(1000, 0);
    OpenShop();
    // The first opening supplies the answer that is altered here, so this has to come after it.
    // The shop is then closed and opened again to make it fetch the altered lineup.
    AnswerNextAsLastChanged(Server(), "gshop/recommend/list", [](server::Json& lineup) {
        for (server::Json& row : lineup["List"]) {
            if (row["shop_contents_id"] == TravelSet) PutField(row, "price_value", GetParam());
        }
    });
    PressKey(Key::Back);
    WaitForNoDialog();
    OpenShop();
    // ADD_FAILURE does not end the test, so a set wrongly on offer is bought as well, and the last
    // check then shows how far the device's coins drift from the server's.
    if (ReachOf("旅じたくセット").point) {
        ADD_FAILURE() << "the set is offered at a price that cannot be read";
        Buy("旅じたくセット", MenuDialogId::BuyGlobalShopItemNotice);
        Tap("yes");
        WaitUntil("the end of the purchase", [this] { return ReadyDialog() == MenuDialogId::Decide; });
        Tap("OK");
        WaitForDialog(MenuDialogId::GameMoneyShopAll);
    }
    // With the set not offered nothing is spent, and both sides still hold 1000.
    EXPECT_EQ(MyProfile().m_Coin, ServerHeld(server::RewardType::Coin)) << "the coins shown are not the server's";
}

// The four cases are a missing key, a negative number, a null and a string that is no number.
INSTANTIATE_TEST_SUITE_P(Prices, CurrencyShopDamage,
                         testing::Values(server::Json(server::Json::value_t::discarded), server::Json(-1),
                                         server::Json(nullptr), server::Json("?")));

// The pack is found by its price of 30 diamonds, which leaves 100 - 30 = 70. The list is requested
// twice, once for the tab and once more after the purchase.
TEST_F(CurrencyShop, ACoinPackAddsItsBonusAndListsAgain) {
    StartHolding(0, 100);
    OpenShop();
    ChooseTab("コイン");
    Look("GameMoneyShopCoin");
    Buy("30");
    EXPECT_EQ(PaymentLine(), "100 → 70");
    // The question names the coins bought, which the payment line does not show.
    EXPECT_TRUE(IsTextShown("コインの小ぶくろ（6500コイン）"));
    Look("CoinPackQuestion");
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

// StartHolding gets no age here, so the diamond tab asks for the birth month. Closing that dialog
// closes the shop behind it too, before any list is requested.
TEST_F(CurrencyShop, DecliningTheBirthMonthClosesTheShop) {
    StartHolding(0, 0);
    OpenShop();
    ChooseTab("ダイヤ");
    WaitForDialog(MenuDialogId::BirthInput);
    Tap("MenuDialogBirthInput/close");
    WaitForNoDialog();
    EXPECT_EQ(CallCount("gshop/list"), 0);
    EXPECT_EQ(CallCount("gshop/birthday/set"), 0);
}

TEST_F(CurrencyShop, TheBirthMonthIsAskedOnceAndThenTheDiamondsAreListed) {
    StartHolding(0, 0);
    OpenShop();
    ChooseTab("ダイヤ");
    WaitForDialog(MenuDialogId::BirthInput);
    Tap("year");
    Tap("2014");
    Tap("month");
    Tap("3");
    Tap("register");
    Tap("はい");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("生年月を登録しました。"));
    Tap("OK");
    WaitUntil("the diamond packs", [this] { return CallCount("gshop/list") == 1; });
    EXPECT_EQ(MyProfile().m_BirthYear, 2014);
    EXPECT_GT(MyProfile().m_UserAge, 0);
    // Coins and diamonds are both listed through gshop/list, and each change of tab requests it
    // again: 1 after registering, then 2 and 3. The birth month is still sent only once.
    ChooseTab("コイン");
    ChooseTab("ダイヤ");
    WaitUntil("the diamond packs again", [this] { return CallCount("gshop/list") == 3; });
    EXPECT_EQ(CallCount("gshop/birthday/set"), 1);
}

TEST_F(CurrencyShop, ATabWhoseFirstListingFailsIsEmptyAndLetsGo) {
    StartHolding(0, 0);
    OpenShop();
    // The fault is used up by one request, so the first listing of the tab fails and the next one
    // succeeds.
    Server().AddFault({.path = "gshop/utility/list", .kind = server::Fault::Kind::Status, .value = 3000, .times = 1});
    ChooseTab("べんりアイテム");
    Tap("OK");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    Wait(1);
    // The goods of the tab shown before must not stay on under the failed one.
    EXPECT_FALSE(ReachOf("旅じたくセット").point);
    ChooseTab("べんりアイテム");
    EXPECT_TRUE(ReachOf("ダブルサイコロ3個").point);
    Look("GameMoneyShopHandyItems");
}

TEST_F(CurrencyShop, TheShopTopPageLeadsIntoEachShopAndBack) {
    StartHolding(0, 0);
    // Only the limited event's window shows this page.
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::ShopTop, {},
                                              DialogParameter::With(ShopTopWindow::OpenParameter{}), false);
    WaitForDialog(MenuDialogId::ShopTop);
    Look("ShopTopPage");
    Tap("osusume");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    // While the shop is open, the entries of the page that led to it cannot be reached; closing
    // the shop brings that page back.
    EXPECT_FALSE(ReachOf("kisekae").point);
    // Tap is used here without TapAfterGuard, so the touch guard is waited out first.
    Wait(TouchGuardSeconds);
    Tap("close");
    WaitForDialog(MenuDialogId::ShopTop);
    Wait(TouchGuardSeconds);
    Tap("kisekae");
    WaitForDialog(MenuDialogId::CordeShopFull);
    EXPECT_FALSE(MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::ShopTop));
}

// The limit itself may be reached but not passed: 4000 + 1200 = 5200 is refused, while 4000 + 1000
// = 5000 goes through. The refused pack sends no buy request, hence the count of 1.
TEST_F(CurrencyShop, AFifteenYearOldMaySpendUpToFiveThousandYenAMonth) {
    StartHolding(0, 0, 15, 4000);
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
    // A diamond pack takes two agreements: "yes" answers the shop's question and "run" the
    // store's.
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

// The month's payments that the check after a purchase cannot say are what the device held: read as 0, they would
// open the shop to a young player's next pack beyond his month's limit.
TEST_F(CurrencyShop, AMonthsPaymentsThatTheCheckCannotSayAreNotForgotten) {
    StartHolding(0, 0, 15, 4000);
    OpenShop();
    ChooseTab("ダイヤ");
    // Added only once the diamond tab is open, so that it meets the check that follows the
    // purchase.
    Server().AddFault({.path = "gshop/birthday/check",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::NullValue,
                       .field = "Total"});
    Buy("￥1000");
    Tap("yes");
    Tap("run");
    WaitForDialog(MenuDialogId::Decide);
    Tap("OK");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    // Any total from 4000 up passes, whether or not the new 1000 is counted. Either way 1200 more
    // exceeds 5000, whereas from 0 it would be allowed.
    EXPECT_GE(MyProfile().m_TotalMonthPay, 4000) << "the month's payments were forgotten";
    Buy("￥1200", MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("年齢ごとの上限")) << "a pack beyond the month's limit is offered";
}

TEST_F(CurrencyShop, ADiamondPackThatTheStoreDoesNotSellIsNotCredited) {
    StartHolding(0, 0, 30, 0);
    OpenShop();
    ChooseTab("ダイヤ");
    Buy("￥120");
    Tap("yes");
    // The store's question names the price in yen before anything is paid, and keeps its last phrase whole.
    WaitUntil("the store's question", [] { return IsTextShown("を購入しますか"); });
    Look("StoreQuestion");
    EXPECT_TRUE(IsTextShown("（120円）を購入しますか？"));
    EXPECT_THAT(ShownLines("を購入しますか"), testing::Contains(testing::HasSubstr("購入しますか？")));
    Tap("cancel");
    WaitForDialog(MenuDialogId::Decide);
    Tap("OK");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    // The buy request goes to the server only after the store has sold the pack, so a cancelled
    // question leaves no request and no diamonds.
    EXPECT_EQ(CallCount("gshop/buy/gem"), 0);
    EXPECT_EQ(MyProfile().m_Gem, 0);
}

// The bargain set of the notice after the login ends that notice once it is bought; another pack leaves it.
TEST_F(CurrencyShop, TheBargainPackClearsTheBargainNotice) {
    StartHolding(0, 0, 30, 0);
    // Both flags start as true, so that a cleared flag can be told from one left alone.
    MyProfile().m_IsNoticeOtokuBonusFlag = true;
    MyProfile().m_IsAlreadyReadOtokuBonusFlag = true;
    OpenShop();
    ChooseTab("ダイヤ");
    Tap("detail");
    WaitForDialog(MenuDialogId::WebView);
    WaitUntil("the page", [] { return IsTextShown("おトクなダイヤセット"); });
    Look("BargainPackPage");
    Tap("MenuDialogWebView/close");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    // The order matters: the ordinary pack comes first, while the flags are still set, to show
    // that it leaves them. After the bargain pack they would already be false.
    for (const char* pack : {"￥120", "￥2400"}) {
        Buy(pack);
        Tap("yes");
        Tap("run");
        WaitForDialog(MenuDialogId::Decide);
        Tap("OK");
        WaitForDialog(MenuDialogId::GameMoneyShopAll);
        const bool isBargain = std::string_view(pack) == "￥2400";
        EXPECT_EQ(MyProfile().m_IsNoticeOtokuBonusFlag, !isBargain) << pack;
        EXPECT_EQ(MyProfile().m_IsAlreadyReadOtokuBonusFlag, !isBargain) << pack;
    }
    // The two packs add up: 12 diamonds from the first and 280 from the bargain.
    EXPECT_EQ(MyProfile().m_Gem, 12 + 280);
}

} // namespace
