#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/LayoutMenuParam.h"
#include "engine/ui/ScreenSpace.h"
#include "server/Feature.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

// Half of what the shops ask: 1500 and 4000 coins.
constexpr int GardenHouse = 51000002;
constexpr int GardenHousePrice = 750;
constexpr int Neighbourhood = 51000005;
constexpr int NeighbourhoodPrice = 2000;
constexpr int StartCoins = 1000;

class DecorationListJourney : public BoardJourney {
protected:
    static void Give(server::Player& player, int masterId, int level, int count) {
        for (int copy = 0; copy < count; ++copy) {
            player.State<server::Decorations>().Add(masterId, player.game.now).level = level;
        }
    }

    void OpenList(const std::function<void(server::Player&)>& setUp) {
        StartTurns([&](server::Player& player) {
            player.State<server::Wallet>().coins = StartCoins;
            setUp(player);
        });
        Tap("toDeco");
        WaitUntil("the open list", [] { return IsTextShown("もちもの"); });
        Wait(1);
    }

    /// The layout menu that a tap opens puts the list away.
    void ReopenList() {
        WaitForDialog(MenuDialogId::LayoutMenu);
        Wait(0.5f);
        Tap("toggle");
        Wait(0.5f);
    }

    int ServerCount(int masterId) {
        int count = 0;
        EditAccount([&](server::Player& player) { count = player.State<server::Decorations>().CountOf(masterId); });
        return count;
    }

    int ServerCoins() {
        int coins = 0;
        EditAccount([&](server::Player& player) { coins = player.State<server::Wallet>().coins; });
        return coins;
    }
};

TEST_F(DecorationListJourney, StoredCopiesAreGroupedByLevelAndCountedAgainstTheCap) {
    OpenList([](server::Player& player) {
        Give(player, GardenHouse, 1, 5);
        Give(player, GardenHouse, 2, 2);
    });
    Look("DecoPanel");
    EXPECT_TRUE(IsTextShown("(5)"));
    EXPECT_TRUE(IsTextShown("(2)"));
    EXPECT_TRUE(IsTextShown("もちもの 7/9999"));

    Tap("入手が新しい順");
    WaitForDialog(MenuDialogId::DecoPartsSort);
    Tap("レベルが低い順");
    WaitForNoDialog();
    Wait(0.5f);
    EXPECT_TRUE(IsTextShown("レベルが低い順"));

    // A category without decorations shows an empty row, and still the count of all of them.
    Tap("おみせ");
    Wait(0.5f);
    EXPECT_FALSE(IsTextShown("(5)"));
    EXPECT_TRUE(IsTextShown("もちもの 7/9999"));
    Tap("すべて");
    Wait(0.5f);

    LongPress("(5)", 0.6f);
    WaitForDialog(MenuDialogId::DecoPartsDetial);
    EXPECT_TRUE(IsTextShown("庭つきの家"));
    EXPECT_TRUE(IsTextShown(std::to_string(GardenHousePrice)));
    Tap("MenuDialogDecoPartsDetial/close");
    WaitForNoDialog();
}

TEST_F(DecorationListJourney, PlacedCopiesAreListedByDecorationAndOnlyShown) {
    OpenList([](server::Player& player) {
        Give(player, GardenHouse, 1, 2);
        for (int copy = 0; copy < 3; ++copy) {
            server::Decoration& placed = player.State<server::Decorations>().Add(GardenHouse, player.game.now);
            placed.world = 1;
            placed.region = 1;
        }
    });
    EXPECT_TRUE(IsTextShown("(2)"));
    Tap("配置中を見る");
    Wait(0.5f);
    Look("DecoPanelPlaced");
    EXPECT_TRUE(IsTextShown("(3)"));
    EXPECT_FALSE(IsTextShown("(2)"));
    EXPECT_FALSE(ReachOf("(3)").point);

    // A placed cell takes no tap, but its long press still tells about it.
    TapAt(LocalToScreen(*FindAll("庭つきの家").front()), 0.6f);
    WaitForDialog(MenuDialogId::DecoPartsDetial);
    Tap("MenuDialogDecoPartsDetial/close");
    WaitForNoDialog();
    Tap("もちものを見る");
    Wait(0.5f);
    EXPECT_TRUE(IsTextShown("(2)"));
}

TEST_F(DecorationListJourney, ARareSaleAsksFirstAndPaysWhatTheServerSays) {
    OpenList([](server::Player& player) { Give(player, Neighbourhood, 1, 3); });
    Tap("(3)");
    ReopenList();
    Tap("売る");
    WaitForDialog(MenuDialogId::DecoSellCheck);
    Tap("yes");
    WaitForDialog(MenuDialogId::DecoPartsSell);
    EXPECT_EQ(CallCount("deco/sale"), 1);
    for (int tap = 0; tap < 3; ++tap)
        Tap("MenuDialogDecoPartsSell/counter/add");
    EXPECT_TRUE(IsTextShown(std::to_string(NeighbourhoodPrice * 3)));
    Look("DecoPartsSellThree");
    Tap("yes");
    WaitForDialog(MenuDialogId::DecoPartsSellResult);
    EXPECT_TRUE(IsTextShown(std::to_string(NeighbourhoodPrice * 3)));
    Tap("OK");
    WaitForNoDialog();

    EXPECT_EQ(MyItems().GetDecoPartsNum(Neighbourhood), 0);
    EXPECT_EQ(ServerCount(Neighbourhood), 0);
    EXPECT_EQ(MyProfile().m_Coin, StartCoins + NeighbourhoodPrice * 3);
    EXPECT_EQ(ServerCoins(), MyProfile().m_Coin);
    EXPECT_FALSE(IsTextShown("(3)"));
}

TEST_F(DecorationListJourney, AFailedSaleSellsNothingAndShowsNoResult) {
    OpenList([](server::Player& player) { Give(player, GardenHouse, 1, 2); });
    Tap("(2)");
    ReopenList();
    Tap("売る");
    WaitForDialog(MenuDialogId::DecoPartsSell);
    Tap("MenuDialogDecoPartsSell/counter/add");
    Server().AddFault({.path = "deco/sale", .kind = server::Fault::Kind::Status, .value = 3000, .times = 1});
    Tap("yes");
    WaitForDialog(MenuDialogId::Decide);
    Tap("ok");
    WaitForDialog(MenuDialogId::LayoutMenu);
    Wait(1);
    EXPECT_FALSE(MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::DecoPartsSellResult));
    EXPECT_EQ(MyItems().GetDecoPartsNum(GardenHouse), 2);
    EXPECT_EQ(ServerCount(GardenHouse), 2);
    EXPECT_EQ(MyProfile().m_Coin, StartCoins);
}

TEST_F(DecorationListJourney, ApplesSellAtTheServersPriceFromTheHeader) {
    constexpr int ApplePrice = 10;
    StartTurns([](server::Player& player) {
        player.State<server::Wallet>().coins = StartCoins;
        player.State<server::Wallet>().apples = 20;
    });
    Tap("apples/add");
    WaitForDialog(MenuDialogId::DecoSellCheck);
    Tap("yes");
    WaitForDialog(MenuDialogId::DecoPartsSell);
    EXPECT_EQ(CallCount("sale/price"), 1);
    for (int tap = 0; tap < 5; ++tap)
        Tap("MenuDialogDecoPartsSell/counter/add");
    Look("DecoPartsSellApples");
    Tap("yes");
    WaitForDialog(MenuDialogId::DecoPartsSellResult);
    EXPECT_TRUE(IsTextShown(std::to_string(5 * ApplePrice)));
    Tap("OK");
    WaitForNoDialog();

    EXPECT_EQ(MyProfile().m_Apple, 15);
    EXPECT_EQ(MyProfile().m_Coin, StartCoins + 5 * ApplePrice);
    EXPECT_EQ(ServerCoins(), MyProfile().m_Coin);
}

TEST_F(DecorationListJourney, StrengtheningChargesApplesAndUsesUpTheMaterial) {
    constexpr int RarityThreeLevelOneCost = 63;
    constexpr int StartApples = 80;
    int baseId = 0;
    OpenList([&](server::Player& player) {
        player.State<server::Wallet>().apples = StartApples;
        server::Decoration& base = player.State<server::Decorations>().Add(Neighbourhood, player.game.now);
        base.world = 1;
        base.region = 1;
        baseId = base.id;
        Give(player, Neighbourhood, 1, 1);
    });
    // As a tap on the placed decoration opens it.
    LayoutMenuParam menu{.DecoPartsId = Neighbourhood, .DecoUniqueId = baseId, .CanRemove = true};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::LayoutMenu, {}, DialogParameter::With(menu), false);
    WaitForDialog(MenuDialogId::LayoutMenu);
    Wait(0.5f);
    Tap("levelUp");
    WaitForDialog(MenuDialogId::DecoPartsStrength);
    Tap("(1)");
    Wait(0.3f);
    EXPECT_TRUE(IsTextShown(std::to_string(RarityThreeLevelOneCost)));
    Look("DecoPartsStrengthChosen");
    Tap("強化する");
    WaitForDialog(MenuDialogId::DecoPartsStrengthCheck);
    EXPECT_TRUE(IsTextShown(std::to_string(StartApples - RarityThreeLevelOneCost)));
    Tap("yes");
    WaitForDialog(MenuDialogId::DecoPartsStrength);
    Wait(0.5f);

    EXPECT_EQ(CallCount("deco/strengthen"), 1);
    EXPECT_EQ(MyItems().GetDecopartsData(baseId)->Level, 2);
    EXPECT_EQ(MyItems().GetDecoPartsNum(Neighbourhood), 1);
    EXPECT_EQ(ServerCount(Neighbourhood), 1);
    EXPECT_EQ(MyProfile().m_Apple, StartApples - RarityThreeLevelOneCost);
    EditAccount([&](server::Player& player) {
        EXPECT_EQ(player.State<server::Wallet>().apples, MyProfile().m_Apple);
        EXPECT_EQ(player.State<server::Decorations>().Get(baseId).level, 2);
    });
    EXPECT_FALSE(IsTextShown("(1)"));
}

} // namespace
