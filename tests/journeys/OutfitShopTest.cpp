/*
 * Journeys through the outfit shop, from the wardrobe or a banner to the cart, the check, the
 * receipt and the offer to wear the part at once. The fixture's helpers build on each other:
 * opening the cart is the first step of buying, and buying is the first step of wearing. Each
 * expects the shop to be open already. Outcomes are compared in several places, namely the cart,
 * the preview, the piece on the board, the device's profile and the server's holdings, because a
 * purchase can reach one and miss another.
 */
#include "board/pieces/PlayerPiece.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/ui/graphics/Text.h"
#include "outfits/AvatarCordeSelector.h"
#include "outfits/CordeAvatarPreview.h"
#include "outfits/CordeShopFullWindow.h"
#include "outfits/shop/CordeShopCart.h"
#include "server/Feature.h"
#include "tests/support/ChangedAnswer.h"
#include "tests/support/ShopJourney.h"

namespace {

constexpr int ConductorCap = 6000101;
constexpr int RedRibbon = 6000901;
constexpr int Glasses = 6000903;
constexpr int BlossomHairpin = 6000501;

class OutfitShop : public ShopJourney {
protected:
    /// As a player goes: the menu, the wardrobe, and its way to the shop.
    void OpenShop() {
        Tap("メニュー");
        Tap("outfits");
        WaitForDialog(MenuDialogId::CordeFull);
        Wait(1);
        Tap("shop");
        WaitForDialog(MenuDialogId::CordeShopFull);
        Wait(1);
    }

    /// The way in that the board's strip of banners gives. The strip turns by itself, so the player looks for the
    /// outfit shop's banner as a player would: a tap on each in turn, until one leads there.
    void OpenShopFromBanner() {
        // Six tries bound the search, so a strip without the shop's banner ends in a failure
        // instead of an endless loop. A wrong window is closed with the back key before the strip
        // is moved on.
        for (int tries = 0; tries < 6; ++tries) {
            Tap("banner");
            // Any window will do here, since the banner in view may lead elsewhere.
            WaitUntil("a window", [this] { return ReadyDialog() != MenuDialogId::None; });
            if (ReadyDialog() == MenuDialogId::CordeShopFull) {
                Wait(1);
                return;
            }
            Wait(2);
            PressKey(Key::Back);
            WaitForNoDialog();
            TapAfterGuard("nextBanner");
            Wait(1);
        }
        FAIL() << "no banner leads to the outfit shop";
    }

    /// Puts one head part in the cart and opens the cart.
    void OpenCartWithHeadPart(std::string_view part) {
        TapAfterGuard("あたま");
        Tap(part);
        Tap("purchase");
        WaitForDialog(MenuDialogId::CordeShopCart);
    }

    /// Buys one part and waits for the receipt.
    void BuyFromCart(std::string_view part) {
        // The parts are ticked when the cart opens, so the purchase can follow without a choice.
        OpenCartWithHeadPart(part);
        Tap("purchase");
        WaitForDialog(MenuDialogId::CordePurchaseCheck);
        Tap("yes");
        WaitForDialog(MenuDialogId::CordePurchaseResult);
    }

    /// Buys one part and answers yes to wearing it at once.
    void BuyAndWearNow(std::string_view part) {
        BuyFromCart(part);
        Tap("ok");
        WaitForDialog(MenuDialogId::YesNo);
        EXPECT_TRUE(IsTextShown("さっそく着がえますか？"));
        Tap("はい");
        WaitForDialog(MenuDialogId::CordeFull);
        Wait(1);
    }

    /// The board can be played again: the menu opens and closes.
    void ExpectBoardInReach() {
        WaitForNoDialog();
        Wait(1);
        // An empty obstacle means that nothing left over from the wardrobe covers the button.
        EXPECT_EQ(ReachOf("メニュー").obstacle, "");
        Tap("メニュー");
        WaitUntil("the menu", [] { return ReachOf("outfits").point.has_value(); });
        Look("BoardAfterWardrobe");
        Tap("メニュー");
        WaitUntil("the menu to close", [] { return !ReachOf("outfits").point; });
    }

    // The ids come in the cart's own order, which the tests rely on when they compare whole lists.
    static std::vector<int> InCart() {
        std::vector<int> ids;
        for (const auto& row : FindComponent<CordeShopCart>()->SelectDataList())
            ids.push_back(row.Id);
        return ids;
    }

    // This asks the piece on the board, which shows the saved set, whereas the preview also shows
    // parts that are only being tried on.
    static bool IsWornOnBoard(int part) {
        return std::ranges::count(FindComponent<PlayerPiece>()->cordeSelector()->nowSetparts(), part) > 0;
    }

    static bool IsTriedOn(int part) { return FindComponent<CordeAvatarPreview>()->IsWearingCorde(part); }

    /// What the outfit shop's own header says of the coins.
    static std::string ShopsCoins() {
        // Other windows can have a counter under the same path, so the one inside the shop's
        // window is picked. The text returned when there is none makes a comparison fail with a
        // readable reason.
        for (const Ref<Object>& counter : FindAll("counters/coins/value")) {
            if (counter->GetInParents<CordeShopFullWindow>()) return counter->Get<Text>()->GetText();
        }
        return "no counter";
    }

    // At least one object has to match, since the first is taken without a check.
    static std::string TextOf(std::string_view query) { return FindAll(query).front()->Get<Text>()->GetText(); }

    bool ServerOwns(int part) { return ServerHeld(server::RewardType::OutfitPart, part) > 0; }
};

TEST_F(OutfitShop, ASeriesFillsTheCartWithItsPartsUpToTen) {
    StartHolding(3000, 0, 30);
    OpenShop();
    EXPECT_TRUE(IsTextShown("セット"));
    // A long press shows a series' parts without putting them in the cart: the list checked below
    // holds the conductor's five and nothing of this series.
    LongPress("名探偵セット", 0.5f);
    WaitForDialog(MenuDialogId::CordeShopItemDetail);
    EXPECT_TRUE(IsTextShown("探偵のぼうし"));
    PressKey(Key::Back);
    WaitForDialog(MenuDialogId::CordeShopFull);
    TapAfterGuard("車掌さんセット");
    EXPECT_THAT(InCart(), testing::ElementsAre(6000101, 6000102, 6000103, 6000104, 6000105));
    EXPECT_TRUE(IsTriedOn(ConductorCap));
    Tap("ガーデナーセット");
    // Two series of five parts each fill the cart to its limit of ten.
    EXPECT_EQ(InCart().size(), 10u);
    Look("CordeShopFullCart");

    // An eleventh part is refused with a notice, and the refusal must also keep it off the
    // preview.
    TapAfterGuard("かお");
    Tap("まるめがね");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_TRUE(IsTextShown("カート上限"));
    Tap("OK");
    WaitForDialog(MenuDialogId::CordeShopFull);
    EXPECT_FALSE(IsTriedOn(Glasses));

    TapAfterGuard("セット");
    // A tap on a series that is already in the cart takes its parts out again, leaving 10 - 5 = 5,
    // and takes them off the preview.
    Tap("車掌さんセット");
    EXPECT_EQ(InCart().size(), 5u);
    EXPECT_FALSE(IsTriedOn(ConductorCap));
}

/// What the red ribbon's row carries in place of its price: a discarded value removes the key.
class OutfitShopDamage : public OutfitShop, public testing::WithParamInterface<server::Json> {};

// A part whose price cannot be read is not offered: from its default it would be sold for nothing on the device, and
// the coins that the server takes for it would stay in the device's wallet.
TEST_P(OutfitShopDamage, APartWhosePriceCannotBeReadIsNotOffered) {
    StartHolding(300, 10, 30);
    OpenShop();
    AnswerNextAsLastChanged(Server(), "corde/shop/list", [](server::Json& lineup) {
        for (server::Json& row : lineup["List"]) {
            if (row["item_id"] == RedRibbon) PutField(row, "price_value", GetParam());
        }
    });
    // The shop is left and entered again so that it asks for the lineup anew and gets the changed
    // row.
    PressKey(Key::Back);
    WaitForNoDialog();
    Wait(1);
    OpenShop();
    TapAfterGuard("あたま");
    // The hairpin within reach shows that the head parts have been listed, so a missing ribbon is
    // not just one that has yet to arrive.
    WaitUntil("the head parts", [] { return ReachOf("さくらのかんざし").point.has_value(); });
    // If the ribbon is offered after all, it is bought, so that the comparison of coins below
    // shows what the wrong price does.
    if (ReachOf("赤いリボン").point) {
        ADD_FAILURE() << "the ribbon is offered at a price that cannot be read";
        BuyFromCart("赤いリボン");
    }
    EXPECT_EQ(MyProfile().m_Coin, ServerHeld(server::RewardType::Coin)) << "the coins shown are not the server's";
}

// The price is in turn left out, below zero, null, and a text instead of a number.
INSTANTIATE_TEST_SUITE_P(Prices, OutfitShopDamage,
                         testing::Values(server::Json(server::Json::value_t::discarded), server::Json(-1),
                                         server::Json(nullptr), server::Json("?")));

TEST_F(OutfitShop, TheTickedRowsAreBoughtAndLeaveTheLineup) {
    StartHolding(300, 10, 30);
    OpenShop();
    TapAfterGuard("かお");
    Tap("まるめがね");
    TapAfterGuard("あたま");
    Tap("赤いリボン");
    Tap("さくらのかんざし");
    EXPECT_EQ(InCart().size(), 3u);
    Tap("purchase");
    WaitForDialog(MenuDialogId::CordeShopCart);
    // All three rows start ticked, so this tap takes the glasses out of the purchase while they
    // stay in the cart.
    Tap("まるめがね");
    Look("CordeShopCartTicked");
    Tap("purchase");
    WaitForDialog(MenuDialogId::CordePurchaseCheck);
    EXPECT_TRUE(IsTextShown("きせかえアイテムを2個購入します。"));
    // The ribbon takes all 300 coins and the hairpin all 10 diamonds, so both purses end at 0.
    EXPECT_EQ(TextOf("coins/before"), "300");
    EXPECT_EQ(TextOf("coins/after"), "0");
    EXPECT_EQ(FindAll("coins/after").front()->Get<Text>()->color, (Color{1, 0, 0, 1}));
    Tap("yes");
    WaitForDialog(MenuDialogId::CordePurchaseResult);
    // The ids follow the order in which the parts were tapped, and the unticked glasses are not
    // among them.
    EXPECT_THAT(Server().Requests("corde/shop/buy").front().body,
                testing::HasSubstr("\"corde_shop_ids\":[6000901,6000501]"));
    Wait(1);
    EXPECT_EQ(ShopsCoins(), "0") << "the header counts down at once";
    Tap("ok");
    WaitForDialog(MenuDialogId::YesNo);
    Tap("いいえ");
    WaitForDialog(MenuDialogId::CordeShopFull);
    // The first call came from opening the shop; the second fetches the lineup without the parts
    // just bought.
    WaitUntil("the new lineup", [this] { return CallCount("corde/shop/list") == 2; });
    Wait(0.5f);
    EXPECT_TRUE(InCart().empty());
    EXPECT_FALSE(ReachOf("さくらのかんざし").point);
    EXPECT_FALSE(ReachOf("赤いリボン").point);
    // A head part that was not bought is still listed, so the two missing ones are not explained
    // by an empty shelf.
    EXPECT_TRUE(ReachOf("毛糸のぼうし").point);
    EXPECT_EQ(MyProfile().m_Coin, 0);
    EXPECT_EQ(MyProfile().m_Gem, 0);
    EXPECT_TRUE(MyItems().GetAvatarPartsData(RedRibbon));
    EXPECT_TRUE(ServerOwns(RedRibbon) && ServerOwns(BlossomHairpin));
    EXPECT_FALSE(ServerOwns(Glasses));
}

TEST_F(OutfitShop, WearingABoughtPartNowPutsItOnAndEveryWayOutOfTheWardrobeLeadsBackToTheBoard) {
    StartHolding(3000, 10, 30);
    OpenShop();
    BuyAndWearNow("赤いリボン");
    EXPECT_TRUE(IsTriedOn(RedRibbon));
    Look("CordeFullWearingBought");
    Tap("save");
    WaitForDialog(MenuDialogId::YesNo);
    Tap("はい");
    Tap("OK");
    WaitForDialog(MenuDialogId::CordeFull);
    Tap("close");
    ExpectBoardInReach();
    EXPECT_TRUE(IsWornOnBoard(RedRibbon));

    OpenShopFromBanner();
    BuyAndWearNow("さくらのかんざし");
    EXPECT_TRUE(IsTriedOn(BlossomHairpin));
    // Leaving with an unsaved part on raises a question, and the answer no leaves without saving.
    PressKey(Key::Back);
    WaitForDialog(MenuDialogId::YesNo);
    Tap("いいえ");
    ExpectBoardInReach();
    // Declined, the new part stays in the wardrobe: the board shows the set as it was saved.
    EXPECT_FALSE(IsWornOnBoard(BlossomHairpin));
    EXPECT_TRUE(IsWornOnBoard(RedRibbon));
}

TEST_F(OutfitShop, TheBackKeyClosesTheReceiptAndDeclinesWearingNow) {
    StartHolding(3000, 10, 30);
    OpenShop();
    BuyFromCart("赤いリボン");
    // On the receipt the back key counts as ok, and on the question that follows it counts as no.
    // The purchase stands either way.
    PressKey(Key::Back);
    WaitForDialog(MenuDialogId::YesNo);
    EXPECT_TRUE(IsTextShown("さっそく着がえますか？"));
    PressKey(Key::Back);
    WaitForDialog(MenuDialogId::CordeShopFull);
    WaitUntil("the new lineup", [this] { return CallCount("corde/shop/list") == 2; });
    EXPECT_TRUE(InCart().empty());
    EXPECT_TRUE(ServerOwns(RedRibbon));
}

TEST_F(OutfitShop, ShortDiamondsLeadToTheDiamondShopAndBackToAnEmptyCart) {
    StartHolding(0, 10, 30);
    OpenShop();
    OpenCartWithHeadPart("星のとんがりぼうし");
    Tap("purchase");
    WaitForDialog(MenuDialogId::Decide);
    Tap("ショップへ");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    Wait(1);
    // This pack adds 12 diamonds: the 10 held at the start become the 22 checked at the end.
    TapAfterGuard("￥120");
    WaitForDialog(MenuDialogId::BuyGlobalShopItemNoticeNonScale);
    Tap("yes");
    Tap("run");
    WaitForDialog(MenuDialogId::Decide);
    Tap("OK");
    WaitForDialog(MenuDialogId::GameMoneyShopAll);
    TapAfterGuard("close");
    WaitForDialog(MenuDialogId::CordeShopFull);
    EXPECT_TRUE(InCart().empty());
    EXPECT_EQ(MyProfile().m_Gem, 22);
    // The purchase was stopped on the device: the server was never asked for it.
    EXPECT_EQ(CallCount("corde/shop/buy"), 0);
}

TEST_F(OutfitShop, ARefusedPurchaseChargesNothingAndALostOneIsNeverSentAgain) {
    StartHolding(300, 0, 30);
    OpenShop();
    OpenCartWithHeadPart("赤いリボン");
    Server().AddFault({.path = "corde/shop/buy", .kind = server::Fault::Kind::Status, .value = 3000, .times = 1});
    Tap("purchase");
    Tap("yes");
    WaitUntil("the refusal", [this] { return CallCount("corde/shop/buy") == 1; });
    Tap("OK");
    WaitForDialog(MenuDialogId::CordeShopCart);
    EXPECT_EQ(MyProfile().m_Coin, 300);
    EXPECT_FALSE(MyItems().GetAvatarPartsData(RedRibbon));

    // With a lost answer the server has made the purchase, but the device cannot know it. The game
    // goes back to the title instead of sending the request again.
    Server().AddFault({.path = "corde/shop/buy", .kind = server::Fault::Kind::LostAnswer, .times = 1});
    Wait(TouchGuardSeconds);
    Tap("purchase");
    Tap("yes");
    Tap("OK");
    WaitForScene("TitleScene");
    // One refused call and one lost call make two; a repeated purchase would make three.
    EXPECT_EQ(CallCount("corde/shop/buy"), 2);
    EnterBoard();
    // Entering again brings the server's state to the device: the ribbon's 300 coins are gone and
    // the part is owned.
    EXPECT_EQ(MyProfile().m_Coin, 0);
    EXPECT_TRUE(MyItems().GetAvatarPartsData(RedRibbon));
}

} // namespace
