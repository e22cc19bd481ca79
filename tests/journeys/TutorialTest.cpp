#include "app/tutorial/TutorialManager.h"
#include "board/scene/GameSceneController.h"
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/io/SettingsStore.h"
#include "server/Feature.h"
#include "server/player/Neighbours.h"
#include "tests/support/Journey.h"
#include "tools/rig/BoardPlay.h"
#include "tools/rig/Targets.h"

namespace {

constexpr float TutorialPatience = 240;

class Tutorial : public Journey {
protected:
    /// Registers as a new player, and waits until the board has loaded.
    void StartAsNewPlayer() {
        m_Play.RegisterNewPlayer();
        WaitUntil("the board", [] { return World::Current().SceneName() == "GameScene"; }, 120);
    }

    static int LastStep() {
        const auto& tutorial = TutorialManager::Instance();
        return tutorial ? tutorial->NowPrevTutorialNumber() : 0;
    }

    void FollowTutorial(std::string_view what, const std::function<bool()>& isDone) {
        m_Play.FollowTutorial(what, isDone, TutorialPatience);
    }

    BoardPlay m_Play{*this};
};

TEST_F(Tutorial, LeadsANewPlayerFromTheFirstRollThroughTheShopAndTheDecorationsToTheMissions) {
    StartAsNewPlayer();
    ASSERT_TRUE(TutorialManager::Instance()->IsNowEnableTutorial());

    FollowTutorial("the finger on the roll button",
                   [] { return LastStep() == 1 && !FindAll("TutorialFinger").empty(); });
    Wait(0.5f);
    Look("TutorialFinger");
    FollowTutorial("the arrival at Sapporo", [] { return LastStep() >= 5; });
    EXPECT_EQ(CallCount("dice/use"), 1);
    EXPECT_EQ(CallCount("city/information"), 1);

    // The guide comes in where the shopkeeper stands, and the shopkeeper steps aside meanwhile.
    FollowTutorial("the guide in the shop", [] { return IsTextShown("りんごの木をえらんでみて"); });
    Wait(1);
    Look("TutorialShopTalk");
    EXPECT_TRUE(FindAll("MenuDialogCityShop/keeper").empty());
    FollowTutorial("the finger on the apple tree",
                   [] { return !FindAll("TutorialFinger").empty() && !IsTextShown("りんごの木をえらんでみて"); });
    Step(2);
    EXPECT_FALSE(FindAll("MenuDialogCityShop/keeper").empty());
    FollowTutorial("the purchase", [this] { return CallCount("shop/buy") == 1 && LastStep() >= 11; });
    FollowTutorial("the decoration phase", [] {
        return GameSceneController::Instance()->currentPhase() == GameSceneController::GamePhase::Deco;
    });
    EXPECT_GE(LastStep(), 13);

    FollowTutorial("the end of the tutorial", [] { return !TutorialManager::Instance()->IsNowEnableTutorial(); });
    EXPECT_EQ(CallCount("deco/build"), 1);
    EXPECT_EQ(CallCount("mission/reward"), 1);
    WaitUntil("the end call", [this] { return CallCount("tutorial/end") == 1; });
    EXPECT_EQ(MyProfile().m_TutorialID, TutorialDefs::TutorialEndNo);

    // Free play follows, with the banner that the end brought in; the dice are back after its window.
    m_Play.WaitForTurn(TutorialPatience);
    Tap("banner");
    WaitForDialog(MenuDialogId::GachaFull);
    Wait(2);
    PressKey(Key::Back);
    WaitForNoDialog();
    m_Play.WaitForTurn(TutorialPatience);
    m_Play.Roll();

    // A visit to a friend's map sets the board up anew, and the server, which has heard of the end, is not told again.
    std::string friendName;
    const std::string device = Service<SettingsStore>().GetString("uiid");
    Server().EditAccount(device, [&friendName](server::Player& player) {
        server::Player& other = *player.game.FindPlayer(server::SimulatedPlayers(player.game).front());
        // Today's neighbours are chosen already, so that the friendship stays.
        player.State<server::Friendships>() = {.neighbourDay = server::GameDay(player.game.now)};
        other.State<server::Friendships>() = {};
        server::BefriendBoth(player, other);
        friendName = other.State<server::Profile>().name;
    });
    m_Play.WaitForTurn(TutorialPatience);
    Tap("メニュー");
    Tap("friends");
    WaitForDialog(MenuDialogId::FriendListFull);
    WaitUntil("the friend's row", [&friendName] { return IsTextShown(friendName); });
    Tap(friendName);
    // The guide explains the profile the first time.
    WaitUntil("the profile", [this] {
        if (ReadyDialog() == MenuDialogId::Profile) return true;
        if (const auto line = ReachOf("nextLine").point) TapAt(*line);
        return false;
    });
    Tap("マップへあそびに行く");
    WaitUntil("the visit", [] { return IsTextShown("ほかの旅人のマップに到着！"); });
    EXPECT_EQ(CallCount("tutorial/end"), 1);
    EXPECT_TRUE(MyProfile().m_TutorialEnd);
}

} // namespace
