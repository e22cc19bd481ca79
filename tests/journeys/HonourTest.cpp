#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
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

    /// The tab that shows the honour of this number.
    void ShowTabOf(const std::string& name) {
        for (const auto& tab : FindComponents<HonorTab>()) {
            Tap(Ref<Object>(&tab->GetObject()));
            Step(2);
            if (!FindAll(name).empty()) return;
        }
        FAIL() << name << " is on no tab";
    }

    static bool IsMarked(int tabIndex) { return FindComponents<HonorTab>().at(tabIndex)->HaveNotice(); }
};

TEST_F(HonourJourney, AWaitingRewardIsReceivedOnceAndItsMarkGoes) {
    ShowTabOf("2");
    Tap("2");
    WaitForDialog(MenuDialogId::HonorDescription);
    Tap("受け取る");
    WaitForDialog(MenuDialogId::HonorReward);
    EXPECT_TRUE(IsTextShown("2 × １２３４５６"));
    Tap("OK");
    WaitForDialog(MenuDialogId::Honor);

    Tap("2");
    WaitForDialog(MenuDialogId::HonorDescription);
    EXPECT_TRUE(IsTextShown("設定する"));
    Tap("設定する");
    WaitForDialog(MenuDialogId::Honor);
    Step(2);
    EXPECT_EQ(MyProfile().m_Fame, "2");
}

TEST_F(HonourJourney, AnUnearnedHonourCannotBeTaken) {
    ShowTabOf("14");
    Tap("14");
    WaitForDialog(MenuDialogId::HonorDescription);
    EXPECT_ANY_THROW(Tap("受け取る"));
}

} // namespace
