#include "app/tutorial/TutorialManager.h"
#include "board/scene/GameSceneController.h"
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/ui/ScreenSpace.h"
#include "tests/support/Journey.h"
#include "tools/rig/Targets.h"

namespace {

constexpr int FramesBetweenTaps = 20;
/// Long enough to throw the dice, and short enough to open a station's shop.
constexpr float FingerPressSeconds = 0.15f;
constexpr float TutorialPatience = 240;

class Tutorial : public Journey {
protected:
    /// Registers as a new player, and waits until the board has loaded.
    void StartAsNewPlayer() {
        Launch();
        WaitForScene("TitleScene");
        Tap("start");
        Tap("同意する");
        WaitForDialog(MenuDialogId::NameSetting);
        Tap("name");
        Type("たびびと");
        PressKey(Key::Enter);
        Tap("ok");
        WaitForDialog(MenuDialogId::CordeSetting);
        Tap("ok");
        WaitUntil("the board", [] { return World::Current().SceneName() == "GameScene"; }, 120);
    }

    static int LastStep() {
        const auto& tutorial = TutorialManager::Instance();
        return tutorial ? tutorial->NowPrevTutorialNumber() : 0;
    }

    /// Does what the finger shows, and otherwise taps the middle of the screen to move talks on, until `isDone`.
    void FollowTutorial(std::string_view what, const std::function<bool()>& isDone) {
        WaitUntil(
            what,
            [&] {
                if (isDone()) return true;
                if (Time::FrameCount() % FramesBetweenTaps == 0) TapWhatIsShown();
                return false;
            },
            TutorialPatience);
    }

    void TapWhatIsShown() {
        const auto fingers = FindAll("TutorialFinger");
        if (fingers.empty()) return TapAt(Service<Screen>().Size() * 0.5f);
        TapAt(LocalToScreen(*fingers.front()), FingerPressSeconds);
    }
};

TEST_F(Tutorial, LeadsANewPlayerFromTheFirstRollToTheShopAndTheDecorations) {
    StartAsNewPlayer();
    ASSERT_TRUE(TutorialManager::Instance()->IsNowEnableTutorial());

    FollowTutorial("the finger on the roll button",
                   [] { return LastStep() == 1 && !FindAll("TutorialFinger").empty(); });
    Wait(0.5f);
    Look("TutorialFinger");
    FollowTutorial("the arrival at Sapporo", [] { return LastStep() >= 5; });
    EXPECT_EQ(CallCount("dice/use"), 1);
    EXPECT_EQ(CallCount("city/information"), 1);

    FollowTutorial("the purchase", [this] { return CallCount("shop/buy") == 1 && LastStep() >= 11; });
    FollowTutorial("the decoration phase", [] {
        return GameSceneController::Instance()->currentPhase() == GameSceneController::GamePhase::Deco;
    });
    EXPECT_GE(LastStep(), 13);
}

} // namespace
