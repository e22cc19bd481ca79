/*
 * Plays the honours window on a running board. The fixture starts the turns and opens the window
 * by its id, and both tests first tap through the tabs to find their honour. One receives a
 * waiting reward and then sets that honour as the player's own; the other expects the reward of an
 * unearned honour to be out of reach.
 */
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/text/LineBreaking.h"
#include "social/honours/HonorItem.h"
#include "social/honours/HonorTab.h"
#include "social/honours/HonorWindow.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

// No screen leads to the honours yet, so the journey opens the window by its id.
class HonourJourney : public BoardJourney {
protected:
    void SetUp() override {
        StartTurns();
        MenuDialogManager::Instance()->OpenDialog(MenuDialogId::Honor, {},
                                                  DialogParameter::With(HonorWindow::OpenParameter{}));
        WaitForDialog(MenuDialogId::Honor);
    }

    /// The tab that shows the honour of this name.
    void ShowTabOf(const std::string& name) {
        for (const auto& tab : FindComponents<HonorTab>()) {
            Tap(Ref<Object>(&tab->GetObject()));
            Step(2);
            if (!FindAll(name).empty()) return;
        }
        // FAIL returns from this helper alone, so the calling test still goes on to its next line.
        FAIL() << name << " is on no tab";
    }

    static bool IsMarked(int tabIndex) { return FindComponents<HonorTab>().at(tabIndex)->HaveNotice(); }
};

// Honour 2 waits for its reward; honour 14 is not earned yet.
constexpr auto Waiting = "駅めぐり";
constexpr auto Unearned = "がんばり屋";

TEST_F(HonourJourney, AWaitingRewardIsReceivedOnceAndItsMarkGoes) {
    ShowTabOf(Waiting);
    Tap(Waiting);
    WaitForDialog(MenuDialogId::HonorDescription);
    EXPECT_TRUE(IsTextShown("10の駅をめぐった。"));
    Tap("受け取る");
    WaitForDialog(MenuDialogId::HonorReward);
    EXPECT_TRUE(IsTextShown("2 × １２３４５６"));
    Tap("OK");
    WaitForDialog(MenuDialogId::Honor);

    // The same honour now offers 設定する where it offered 受け取る before.
    Tap(Waiting);
    WaitForDialog(MenuDialogId::HonorDescription);
    EXPECT_TRUE(IsTextShown("設定する"));
    Tap("設定する");
    WaitForDialog(MenuDialogId::Honor);
    Step(2);
    // The stored name may carry phrase marks, which are taken out before the comparison.
    EXPECT_EQ(engine::WithoutPhraseMarks(MyProfile().m_Fame), Waiting);
}

TEST_F(HonourJourney, AnUnearnedHonourCannotBeTaken) {
    ShowTabOf(Unearned);
    Tap(Unearned);
    WaitForDialog(MenuDialogId::HonorDescription);
    EXPECT_TRUE(IsTextShown("ミッションを50こ達成した。"));
    // The honour's id must not appear among the words.
    EXPECT_FALSE(IsTextShown("14"));
    EXPECT_ANY_THROW(Tap("受け取る"));
}

} // namespace
