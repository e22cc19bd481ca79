#include "data/user/UserProfileData.h"
#include "server/Feature.h"
#include "shops/DiamondDetailWindow.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

using DiamondDetailJourney = BoardJourney;

// The Other menu opens it with the counts of user/diamond/breakdown.
TEST_F(DiamondDetailJourney, ShowsTheBoughtAndTheGivenDiamondsApart) {
    StartTurns();
    const DiamondDetailWindow::OpenParameter breakdown{{}, 30, 15};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::DiamondDetail, {}, DialogParameter::With(breakdown), false);
    WaitForDialog(MenuDialogId::DiamondDetail);
    Look("DiamondDetail");
    EXPECT_TRUE(IsTextShown("有償入手分：30"));
    EXPECT_TRUE(IsTextShown("無償入手分：15"));
    Tap("done");
    WaitForNoDialog();
}

class DiamondBreakdownUnread : public BoardJourney, public testing::WithParamInterface<server::Fault::Damage> {};

// A count of the breakdown that cannot be read says nothing of the player's diamonds: the window does not show it as
// -1 or as 0 beside the other, but the breakdown is refused as any answer that cannot be used, with its notice.
TEST_P(DiamondBreakdownUnread, ShowsNoCountThatItCouldNotRead) {
    StartTurns([](server::Player& player) {
        player.State<server::Wallet>().gems = 45;
        player.State<server::Wallet>().paidGems = 30;
    });
    Server().AddFault({.path = "user/diamond/breakdown",
                       .kind = server::Fault::Kind::DamagedAnswer,
                       .value = GetParam(),
                       .field = "FreeGem"});
    Tap("openMenu");
    Wait(0.7f);
    Tap("others");
    WaitForDialog(MenuDialogId::OtherTop);
    Wait(0.7f);
    Tap("diamonds");
    WaitUntil("the breakdown or its notice",
              [this] { return ReadyDialog() == MenuDialogId::Decide || ReadyDialog() == MenuDialogId::DiamondDetail; });
    for (const char* unread : {"無償入手分：-1", "無償入手分：0"}) {
        EXPECT_FALSE(IsTextShown(unread)) << "the breakdown shows " << unread << ", and 15 were given";
    }
    ASSERT_EQ(ReadyDialog(), MenuDialogId::Decide);
    Tap("OK");
    WaitForDialog(MenuDialogId::OtherTop);
}

INSTANTIATE_TEST_SUITE_P(, DiamondBreakdownUnread,
                         testing::Values(server::Fault::CountBelowZero, server::Fault::RowWithoutKey,
                                         server::Fault::NullValue));

} // namespace
