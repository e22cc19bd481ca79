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

} // namespace
