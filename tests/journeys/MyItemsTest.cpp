/*
 * Journeys through the item window. Each one puts stock into the server's inventory before play
 * starts; the first opens the window through the dialog manager, without a tap on the board, and
 * follows a use to its end. Results are read from the answer the closing window hands back and
 * from the device's own stock.
 */
#include "data/user/UserItemData.h"
#include "server/Feature.h"
#include "social/items/MyItemWindowFullDialog.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

constexpr int Charm = 100021;

using MyItemsWindow = BoardJourney;

TEST_F(MyItemsWindow, TheTabsSwitchAndAUseClosesTheWindowWithYes) {
    StartTurns([](server::Player& player) {
        player.State<server::Inventory>().boardItems[Charm] = 2;
        player.State<server::Inventory>().crystals[420'001] = 3;
    });
    // The callback writes here when the window closes, so this has to outlive the dialog.
    DialogValue answer;
    MenuDialogManager::Instance()->OpenDialog(
        MenuDialogId::MyItemsFull,
        {MenuDialogManager::Instance(), [&answer](const DialogValue& closed) { answer = closed; }});
    WaitForDialog(MenuDialogId::MyItemsFull);
    EXPECT_TRUE(IsTextShown("使えるアイテム"));
    Look("MyItemsFull");
    Tap("クリスタルを見る");
    EXPECT_TRUE(IsTextShown("持っているクリスタル"));
    EXPECT_EQ(FindComponent<MyItemWindowFullDialog>()->DispType(), MenuDefs::ItemType::Crystal);
    Look("MyItemsFullCrystals");
    Tap("アイテムを見る");

    Tap("赤マスおまもり");
    WaitForDialog(MenuDialogId::YesNo);
    EXPECT_TRUE(IsTextShown("赤マスおまもりを使用します。"));
    Tap("はい");
    WaitForNoDialog();
    EXPECT_TRUE(answer.IsYes());
    // Two were held, so one use leaves 2 - 1 = 1.
    EXPECT_EQ(MyItems().GetBoardItemNum(Charm), 1);
}

// The stock can hold no more than 99, so a larger count on the server loads as the most it can hold.
TEST_F(MyItemsWindow, AServerCountAboveTheCapLoadsAsTheCap) {
    StartTurns([](server::Player& player) {
        player.State<server::Inventory>().boardItems[Charm] = 150;
        player.State<server::Inventory>().boardItems[100'011] = 7;
    });
    EXPECT_GE(CallCount("item/list"), 1);
    EXPECT_EQ(MyItems().GetBoardItemNum(Charm), 99);
    // A count below the cap arrives unchanged beside the capped one.
    EXPECT_EQ(MyItems().GetBoardItemNum(100'011), 7);
}

} // namespace
