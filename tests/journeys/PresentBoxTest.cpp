/*
 * Journeys through the present box. Each test leaves presents with the server before play starts,
 * or none, then receives them one by one or all together. What the device holds afterwards is
 * checked against the amounts sent, and in several tests against the server as well. The cases
 * that matter most are those where an item's stock of 99 has too little room or none, and those
 * where the device learns of a grant later than the server makes it.
 */
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "server/Feature.h"
#include "tests/support/BoardJourney.h"
#include "tools/rig/HoldingsCheck.h"
#include "tools/rig/ShownAboveServer.h"

namespace {

constexpr int Dice = 100011;
constexpr int BlossomFestival = 800001;
constexpr int FestivalSheet = 3;

class PresentBox : public BoardJourney {
protected:
    void Open() {
        Tap("openMenu");
        Wait(0.7f);
        Tap("presents");
        WaitForDialog(MenuDialogId::PresentBoxFull);
    }

    // The player is handed only to the function passed in, so the count is carried out through a
    // local variable. Nothing is changed on the account.
    size_t LeftOnServer() {
        size_t left = 0;
        EditAccount([&](server::Player& player) { left = player.State<server::PresentBox>().presents.size(); });
        return left;
    }
};

TEST_F(PresentBox, ATapReceivesAndAnOverflowAsksAboutWhatIsLost) {
    StartTurns([](server::Player& player) {
        // Five more dice on top of 97 would make 102, so 3 are above the cap of 99, which is the
        // number the question has to name.
        player.State<server::Inventory>().boardItems[Dice] = 97;
        server::SendPresent(player, {server::RewardType::Coin, 0, 1000}, "フレンドからのおくりもの");
        server::SendPresent(player, server::Reward::OfItem(Dice, 5), "", 1);
        // Together with the coins and the dice these make twelve presents on two pages. Once those
        // two are received, the ten left fit on one.
        for (int gift = 0; gift < 10; ++gift) {
            server::SendPresent(player, {server::RewardType::Diamond, 0, 10}, "イベントのごほうび");
        }
    });
    const int coins = MyProfile().m_Coin;
    Open();
    EXPECT_TRUE(IsTextShown("1/2"));
    EXPECT_TRUE(IsTextShown("はじめての旅ボーナスのごほうびです"));
    Look("PresentBoxFull");

    Tap("コイン x 1000");
    WaitUntil("the coins", [&] { return MyProfile().m_Coin == coins + 1000; });
    EXPECT_FALSE(IsTextShown("コイン x 1000"));

    Tap("1のサイコロ x 5");
    WaitForDialog(MenuDialogId::YesNo);
    EXPECT_TRUE(IsTextShown("こえた3個"));
    Tap("はい");
    WaitUntil("the dice", [] { return MyItems().GetBoardItemNum(Dice) == 99; });
    WaitForDialog(MenuDialogId::PresentBoxFull);
    EXPECT_EQ(LeftOnServer(), 10u);
    EXPECT_TRUE(IsTextShown("1/1"));
    Tap("close");
    WaitForNoDialog();
    // The mark on the menu follows the box: it counts the ten presents still waiting.
    EXPECT_EQ(MyProfile().NotificationCount(MenuDefs::GlobalMenuType::MailBox), 10);
}

TEST_F(PresentBox, ReceivingAllListsMergedRowsAndGrantsThemOnceAtTheClose) {
    StartTurns([](server::Player& player) {
        // With the stock already full, the die sent below cannot be received at all, while the
        // diamonds and coins can.
        player.State<server::Inventory>().boardItems[Dice] = 99;
        server::SendPresent(player, server::Reward::OfItem(Dice, 1), "");
        for (int gift = 0; gift < 3; ++gift) {
            server::SendPresent(player, {server::RewardType::Diamond, 0, 10}, "イベントのごほうび");
        }
        server::SendPresent(player, {server::RewardType::Coin, 0, 500}, "");
    });
    const int gems = MyProfile().m_Gem;
    const int coins = MyProfile().m_Coin;
    Open();
    EXPECT_TRUE(IsTextShown("持てる数がいっぱいです"));
    Tap("まとめて受け取る");
    WaitForDialog(MenuDialogId::PresentBoxAllReceive);
    // Three presents of 10 diamonds each are listed as one row of 30.
    EXPECT_TRUE(IsTextShown("ダイヤ x 30"));
    EXPECT_TRUE(IsTextShown("コイン x 500"));
    // While the list is still open the device's diamonds stand as before; closing it adds them.
    EXPECT_EQ(MyProfile().m_Gem, gems);
    Look("PresentBoxAllReceive");

    PressKey(Key::Back);
    WaitForDialog(MenuDialogId::PresentBoxFull);
    EXPECT_EQ(MyProfile().m_Gem, gems + 30);
    EXPECT_EQ(MyProfile().m_Coin, coins + 500);
    // The die stays in the box, because receiving all leaves out what has no room.
    EXPECT_EQ(LeftOnServer(), 1u);

    // With no room for even one, the tap gets a notice instead of a question about the overflow,
    // and the present is kept.
    Tap("1のサイコロ x 1");
    WaitForDialog(MenuDialogId::Decide);
    Tap("OK");
    WaitForDialog(MenuDialogId::PresentBoxFull);
    EXPECT_EQ(LeftOnServer(), 1u);
    EXPECT_EQ(MyProfile().m_Gem, gems + 30);
}

// An opened present whose item cannot be read is granted as nothing, neither an item 0 nor a count taken from a row
// that the server did not send so; once the others are granted, the device reads its items again and holds what the
// server gave.
TEST_F(PresentBox, AnOpenedPresentWhoseItemCannotBeReadGrantsWhatTheServerGave) {
    constexpr int Crystal = 400001;
    StartTurns([](server::Player& player) {
        server::SendPresent(player, server::Reward::OfItem(Dice, 2), "");
        server::SendPresent(player, server::Reward::OfItem(Crystal, 3), "");
    });
    // The server opens the presents as usual, and only its answer has the item's id replaced by
    // null.
    Server().AddFault({.path = "user/present/open",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = server::Fault::NullValue,
                       .field = "Open.item_id"});
    Open();
    Tap("まとめて受け取る");
    WaitForDialog(MenuDialogId::PresentBoxAllReceive);
    PressKey(Key::Back);
    WaitForDialog(MenuDialogId::PresentBoxFull);
    Tap("close");
    WaitForNoDialog();
    WaitForTurn();

    EXPECT_EQ(LeftOnServer(), 0u);
    EXPECT_EQ(MyItems().GetBoardItemNum(0), 0) << "an item 0 was granted";
    EditAccount([](server::Player& player) {
        // The first check looks for holdings shown above the server's, the second for differences
        // between the two.
        EXPECT_THAT(ShownAboveServer(player), testing::IsEmpty());
        EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty());
    });
}

// The festival's login bonus pays its petals as event points, which the server counts among the crystals.
TEST_F(PresentBox, TheFestivalsPetalsAreNamedAndCountAtOnceForItsMissions) {
    StartTurns([](server::Player& player) {
        // The reward's type is that of a crystal, yet the device has to file it under event
        // points, where the wait below looks for it.
        server::SendPresent(player, {server::RewardType::Crystal, BlossomFestival, 30}, "", FestivalSheet);
    });
    Open();
    EXPECT_TRUE(IsTextShown("さくらの花びら x 30"));
    EXPECT_FALSE(IsTextShown("800001"));
    Look("PresentBoxPetals");
    Tap("さくらの花びら x 30");
    WaitUntil("the petals", [] {
        const auto* petals = MyItems().GetEventPointData(BlossomFestival);
        return petals && petals->Num == 30;
    });
    Tap("close");
    WaitForNoDialog();

    Wait(1);
    Tap("missions");
    WaitUntil("the missions, past their talk", [this] {
        // The talk is passed by pressing back on every tenth frame. Once the mission window is
        // ready no more presses are sent, as another could close it.
        if (ReadyDialog() != MenuDialogId::Mission && Time::FrameCount() % 10 == 0) PressKey(Key::Back);
        return ReadyDialog() == MenuDialogId::Mission;
    });
    Wait(1);
    Tap("Event");
    Wait(1);
    // The petals received a moment ago already count: 30 of the 50 that the mission asks for.
    EXPECT_TRUE(IsTextShown("30 / 50"));
    Look("MissionFestivalPetals");
}

TEST_F(PresentBox, AnEmptyBoxSaysSoAndPutsOutTheMark) {
    StartTurns();
    Open();
    EXPECT_TRUE(IsTextShown("プレゼントはありません"));
    EXPECT_TRUE(IsTextShown("1/1"));
    // With nothing to receive, the button for receiving all must be out of reach.
    EXPECT_FALSE(ReachOf("まとめて受け取る").point);
    EXPECT_EQ(MyProfile().NotificationCount(MenuDefs::GlobalMenuType::MailBox), 0);
}

} // namespace
