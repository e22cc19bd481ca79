/*
 * Drives the destination shuffle through its dialogs and checks its price, the windows of the new
 * destinations and what happens when the answer is lost. Each test starts the turns first, sends
 * the shuffle message straight to the board's controller and then confirms in the dialog.
 */
#include "board/turn/BoardMessages.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserProfileData.h"
#include "engine/ui/ScreenSpace.h"
#include "tests/support/BoardJourney.h"

namespace {

class ShuffleJourney : public BoardJourney {
protected:
    // Needs turns already started. It returns only once the board waits for a turn again, so a
    // caller can compare diamonds right after it.
    void Shuffle() {
        Wait(1);
        BoardMessage::ToController(&ISugorokuDistinationShuffle::OnDistinationShuffle);
        WaitForDialog(MenuDialogId::DistShuffle);
        Tap("はい");
        Wait(1);
        WaitForTurn();
    }
};

TEST_F(ShuffleJourney, TheFirstShuffleIsFreeAndTheNextCostsDiamonds) {
    StartTurns();
    const int diamonds = MyProfile().m_Gem;
    Shuffle();
    EXPECT_EQ(MyProfile().m_Gem, diamonds);
    Shuffle();
    EXPECT_EQ(MyProfile().m_Gem, diamonds - 5);

    const auto destinations = MyBoard().Distinations;
    // Starting again must bring back the same balance and the same destinations, in whatever order
    // they come.
    StartTurns();
    EXPECT_EQ(MyProfile().m_Gem, diamonds - 5);
    EXPECT_THAT(MyBoard().Distinations, testing::UnorderedElementsAreArray(destinations));
}

// The shuffle shows each new destination in its window, which a tap anywhere on it closes: on its list of rewards too.
TEST_F(ShuffleJourney, ATapOnANewDestinationsWindowClosesIt) {
    StartTurns();
    Wait(1);
    BoardMessage::ToController(&ISugorokuDistinationShuffle::OnDistinationShuffle);
    WaitForDialog(MenuDialogId::DistShuffle);
    Tap("はい");
    int windows = 0;
    while (windows < 3) {
        WaitForDialog(MenuDialogId::CityTargetInfo);
        ++windows;
        Wait(0.5f);
        Look("NewDestinationAfterTheShuffle");
        const Rect rewards = ScreenRect(*FindAll("MenuDialogCityTargetInfo/bonuses").at(0));
        TapAt(rewards.Center());
        Step(2);
        // Checked right after the tap, since the next destination's window opens under the same id
        // and could be taken for the old one.
        ASSERT_NE(ReadyDialog(), MenuDialogId::CityTargetInfo) << "new destination " << windows << " stays after a tap";
    }
    WaitForDialog(MenuDialogId::Decide);
}

TEST_F(ShuffleJourney, AShuffleWhoseAnswerIsLostIsNeverSentAgain) {
    StartTurns();
    Server().AddFault({.path = "goalcity/shuffle/2", .kind = server::Fault::Kind::LostAnswer});
    BoardMessage::ToController(&ISugorokuDistinationShuffle::OnDistinationShuffle);
    Tap("はい");
    Tap("OK");
    WaitForScene("TitleScene");
    // Neither the confirmation nor the notice's OK, which leads to the title, may send the shuffle
    // a second time.
    EXPECT_EQ(CallCount("goalcity/shuffle/2"), 1);
}

} // namespace
