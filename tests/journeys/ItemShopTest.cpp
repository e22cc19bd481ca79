/*
 * Buys dice in the board's item shop and compares the device's holdings with the server's. StartAt
 * writes the position, coins, diamonds and dice into the server's player as the turns start, and
 * OpenShop then brings the shop's cell into view and taps it. The tests follow a purchase through
 * both prices, a refused one, a lineup with a damaged price, and a player who stands elsewhere. A
 * fault has to be added before the request that it is meant for.
 */
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/GridPanel.h"
#include "board/scene/map/GridPanelButton.h"
#include "board/turn/BoardStage.h"
#include "data/master/MasterDataManager.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/ui/graphics/Text.h"
#include "server/Feature.h"
#include "shops/ShopCalls.h"
#include "shops/board/BoardShopWindow.h"
#include "tests/support/BoardJourney.h"

namespace {

using server::RewardType;

constexpr App::Vector2i ItemShopCell{104, 131};
constexpr int OneDie = 100011;
// In coins, for a die that brings the holding up to ten at most.
constexpr int DiePrice = 400;
// In diamonds, for a die beyond the tenth.
constexpr int DieExtraPrice = 2;

class ItemShopJourney : public BoardJourney {
protected:
    /// Starts with seven dice of one, which is three below the count from which they cost diamonds.
    void StartAt(App::Vector2i cell) {
        StartTurns([cell](server::Player& player) {
            player.State<server::Board>().position = server::MapId(cell.x, cell.y);
            player.State<server::Wallet>().coins = 5000;
            player.State<server::Wallet>().gems = 10;
            player.State<server::Inventory>().boardItems[OneDie] = 7;
        });
    }

    void OpenShop() {
        // The camera goes first and gets two frames, because the tap's place is worked out from
        // where the camera then stands.
        GameCameraControllerUtil::SetCameraToGrid(ItemShopCell.x, ItemShopCell.y);
        Step(2);
        const Vec3 centre = PanelAt(ItemShopCell)->childButton->GetObject().WorldPosition();
        TapAt(BoardCamera().GetWorld2Screen(centre.x, centre.y));
        WaitForDialog(MenuDialogId::BoardItemShop);
    }

    void ExpectHoldingsAsOnTheServer() {
        // The server's player is only read here, to hold it against the device's counts.
        EditAccount([](server::Player& player) {
            EXPECT_EQ(MyProfile().m_Coin, Held(player, RewardType::Coin));
            EXPECT_EQ(MyProfile().m_Gem, Held(player, RewardType::Diamond));
            EXPECT_EQ(MyItems().GetBoardItemNum(OneDie), Held(player, RewardType::BoardItem, OneDie));
        });
    }
};

TEST_F(ItemShopJourney, ADescriptionBreaksBetweenItsPhrases) {
    StartAt(ItemShopCell);
    OpenShop();
    const std::vector<std::string> lines = ShownLines("かならず1の目が出る");
    ASSERT_EQ(lines.size(), 2u);
    // A break inside サイコロ would leave just a part of the word on the second line.
    EXPECT_THAT(lines[1], testing::HasSubstr("サイコロ。"));
}

TEST_F(ItemShopJourney, BuysUpToTheCountFromWhichTheSecondPriceApplies) {
    StartAt(ItemShopCell);
    OpenShop();
    Look("ItemShop");
    EXPECT_TRUE(IsTextShown("7/10"));
    // Reads back the lineup that the server last sent, so that the pictures are checked for the
    // offers this shop was opened with.
    const auto lineup = engine::FromJson<NWShopLineup::Response>(Server().Requests(NWShopLineup::Path).back().answer);
    ASSERT_TRUE(lineup);
    const BoardShopWindow::OpenParameter shop{true, lineup->lineup_list()};
    ExpectPicturesNamedAhead(MenuDialogId::BoardItemShop, DialogParameter::With(shop));

    Tap("1のサイコロ");
    WaitForDialog(MenuDialogId::ShopItemBuy);
    // The count starts at one, so two taps make three: 7 + 3 = 10, where the first price ends and
    // add can no longer be reached.
    Tap("add");
    Tap("add");
    EXPECT_FALSE(ReachOf("add").point) << "Three more reach the count of the first price.";
    Tap("buy");
    WaitUntil("the purchase",
              [this] { return CallCount("shop/buy") == 1 && ReadyDialog() == MenuDialogId::BoardItemShop; });
    EXPECT_EQ(MyItems().GetBoardItemNum(OneDie), 10);
    // 5000 - 3 × 400 = 3800, the number awaited on the counter behind the shop below.
    EXPECT_EQ(MyProfile().m_Coin, 5000 - 3 * DiePrice);
    EXPECT_TRUE(IsTextShown("10/99"));
    ExpectHoldingsAsOnTheServer();
    WaitUntil("the coins behind the shop while it stays open",
              [] { return FindAll("counters/coins/value").front()->Get<Text>()->GetText() == "3800"; });

    Tap("1のサイコロ");
    WaitForDialog(MenuDialogId::ShopItemBuy);
    Look("ItemShopSecondPrice");
    Tap("add");
    Tap("buy");
    WaitUntil("the second purchase", [this] { return CallCount("shop/buy") == 2; });
    WaitForDialog(MenuDialogId::BoardItemShop);
    // One tap on add makes two dice at 2 diamonds, so 4 of the 10 are spent and 6 remain.
    EXPECT_EQ(MyProfile().m_Gem, 10 - 2 * DieExtraPrice);
    ExpectHoldingsAsOnTheServer();
}

TEST_F(ItemShopJourney, AFailedPurchaseChargesNothingAndLeavesTheShopUsable) {
    StartAt(ItemShopCell);
    OpenShop();
    // The refusal is forced: the 5000 coins would pay for a die at 400.
    Server().AddFault({.path = "shop/buy", .value = server::Status::NotEnough});
    Tap("1のサイコロ");
    Tap("buy");
    WaitUntil("the refusal", [this] { return CallCount("shop/buy") == 1; });
    WaitForDialog(MenuDialogId::Decide);
    Tap("OK");
    WaitForDialog(MenuDialogId::BoardItemShop);
    EXPECT_EQ(MyItems().GetBoardItemNum(OneDie), 7);
    ExpectHoldingsAsOnTheServer();
    Tap("1のサイコロ");
    WaitForDialog(MenuDialogId::ShopItemBuy);
}

// A price below zero cannot be so: the offer waits for a lineup that can be read, as one whose price cannot be read
// does, and the other offers are there to buy.
TEST_F(ItemShopJourney, AnOfferWhosePriceIsBelowZeroIsNotOffered) {
    StartAt(ItemShopCell);
    // Added before the shop opens, since that is when the lineup is fetched.
    Server().AddFault({.path = "shop/lineup",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::CountBelowZero,
                       .field = "pay_value",
                       .times = 1});
    OpenShop();
    Look("ItemShopPriceBelowZero");
    const auto sent = server::Json::parse(Server().Requests(NWShopLineup::Path).back().answer)["Lineup"];
    // Makes sure that the damage struck the first offer; otherwise its absence below would prove
    // nothing.
    ASSERT_EQ(sent.front()["pay_value"], -1);
    const std::string damaged = Master().GetText(TextCategory::BoarditemName, sent.front()["shop_item_id"]);
    const std::string other = Master().GetText(TextCategory::BoarditemName, sent.at(1)["shop_item_id"]);
    EXPECT_FALSE(IsTextShown(damaged)) << damaged << " is offered at a price of -1";
    EXPECT_TRUE(IsTextShown(other)) << other << " is there to buy";
}

TEST_F(ItemShopJourney, APasserByMayLookButNotBuy) {
    // Three cells away from the shop on both axes: the window opens and lists its goods, but they
    // take no tap.
    StartAt({107, 128});
    OpenShop();
    EXPECT_TRUE(IsTextShown("1のサイコロ"));
    EXPECT_FALSE(ReachOf("1のサイコロ").point);
}

} // namespace
