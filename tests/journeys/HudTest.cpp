/*
 * Checks what the board shows around the map: the header's counters, the menu with its notices,
 * the banner strip, first-time talks and small windows. SetUp starts the turns, then a test
 * changes the profile, taps or opens a dialog directly, and reads the outcome from the texts and
 * objects on the screen. A change to the profile shows once the display is told to update.
 * Counters run and taps are followed by a rest, so most checks wait for a text or let some frames
 * pass first.
 */
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/turn/hud/GameMenuController.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/RawImage.h"
#include "tests/support/BoardJourney.h"
#include "tools/rig/LayoutCheck.h"
#include "tools/rig/Targets.h"
#include "ui/hud/FirstInfo.h"
#include "ui/hud/FullDialogHeaderController.h"
#include "ui/hud/HeaderController.h"
#include "ui/hud/ItemGetDialog.h"
#include "ui/hud/RankUpWindow.h"
#include "ui/hud/header/UserResourceDisplay.h"
#include "ui/screens/MenuUtility.h"

namespace {

class HudJourney : public BoardJourney {
protected:
    void SetUp() override { StartTurns(); }

    /// Taps, and lets the board's touch guard run out.
    void TapAndRest(std::string_view query) {
        Tap(query);
        Wait(0.7f);
    }

    void WaitForText(const std::string& words, float patience = 5) {
        WaitUntil(words, [&] { return IsTextShown(words); }, patience);
    }

    static GameMenuController& Hud() { return *GameMenuController::Instance(); }
};

TEST_F(HudJourney, AChangeThatArrivesDuringACountIsCountedToAfterwards) {
    const int before = MyProfile().m_Coin;
    MyProfile().AddCoin(3000);
    Hud().UpdateDataDisplay();
    WaitForText("+3000");
    // Six frames on, the count is still under way, so the second change arrives in the middle of
    // it.
    Step(6);
    Look("HudCounting");
    MyProfile().AddCoin(-1234);
    Hud().UpdateDataDisplay();
    WaitForText("-1234");
    // The counter has to take in both changes: from 5000 coins it would end on 6766, not on 8000
    // or 3766.
    WaitForText(std::to_string(before + 3000 - 1234));
}

// A value that is set outright while a count runs, as a window's header does when it opens, ends the count there.
TEST_F(HudJourney, AValueSetDuringACountStays) {
    MyProfile().AddCoin(3000);
    Hud().UpdateDataDisplay();
    WaitForText("+3000");
    Step(6);
    const auto coins = FindAll("counters/coins").front()->Get<UserResourceDisplay>();
    coins->ChangeValueForce(1234, 9999999);
    // Looks at every frame, since a count that went on would replace 1234 in one of them; the
    // assertion stops at the first such frame and names it.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_TRUE(IsTextShown("1234")) << "frame " << frame;
    }
}

TEST_F(HudJourney, HappyPointsWaitBeforeTheyCountUp) {
    // The first number is the nationwide one and the second the region's, so {500, 300} ends as
    // 北海道 300 / 全国 500.
    MyProfile().m_HappyPoint = {500, 300};
    Hud().Header()->UpdateUserDataDisplay(AreaDefs::Region::Non);
    // After 1.8 s both still stand at 0; the end of the count is then due within another 1.5 s.
    Wait(1.8f);
    EXPECT_TRUE(IsTextShown("北海道 0 / 全国 0"));
    WaitForText("北海道 300 / 全国 500", 1.5f);
}

TEST_F(HudJourney, TheMenuShowsNoticesAndFetchesTheOutfitBanners) {
    Hud().SetGlobalMenuNoticeMark(MenuDefs::GlobalMenuType::Mission, true);
    // Clearing one entry between two that are set must leave the shared mark shown.
    Hud().SetGlobalMenuNoticeMark(MenuDefs::GlobalMenuType::MailBox, false);
    Hud().SetGlobalMenuNoticeMark(MenuDefs::GlobalMenuType::Friend, true);
    EXPECT_FALSE(FindAll("anyNotice").empty());
    Wait(3);
    Look("Hud");
    TapAndRest("openMenu");
    Look("HudMenu");

    // Counted right before the tap, so that banners fetched earlier do not matter: opening the
    // outfits asks for two more, and closes the menu.
    const int before = CallCount("banner/get");
    TapAndRest("outfits");
    EXPECT_EQ(CallCount("banner/get"), before + 2);
    EXPECT_FALSE(Hud().Header()->IsGlobalMenuOpened());
}

// The sample shop has sets on sale, and the start-up load of the recommended sets tells so.
TEST_F(HudJourney, TheShopsMarkLightsWhenTheShopHasASale) {
    EXPECT_TRUE(MyProfile().IsNotificationStatus(MenuDefs::GlobalMenuType::Shop));
    EXPECT_FALSE(FindAll("anyNotice").empty());
    TapAndRest("openMenu");
    EXPECT_FALSE(FindAll("shop/notice").empty());
}

TEST_F(HudJourney, TheHeaderComesBackAfterThePhotoMode) {
    TapAndRest("openMenu");
    TapAndRest("photo");
    // Back is pressed only once the capture phase is on; in another phase there is no photo mode
    // to leave.
    if (GameSceneController::Instance()->currentPhase() == GameSceneController::GamePhase::Capture) PressKey(Key::Back);
    WaitForTurn();
    TapAndRest("openMenu");
    EXPECT_TRUE(Hud().Header()->IsGlobalMenuOpened());
}

TEST_F(HudJourney, AFullScreenWindowsBarRegistersAndCloses) {
    Service<AssetLibrary>().OpenAllPacks();
    const auto window = InstantiateTemplate("TestFullWindow");
    window->SetParent(Hud().GetObject());
    const auto bar = window->GetInChildren<FullDialogHeaderController>();
    // The bar's close button runs this callback. It destroys the window, after which the reference
    // held by the test reads as false.
    bar->Setup(FullDialogHeaderController::SelectType::GACHA, {window, [window] { window->Destroy(); }}, true);
    Wait(0.5f);
    Look("FullWindowBar");
    EXPECT_EQ(Hud().Header()->GetFullDialogHeaderReference(), bar);
    TapAndRest("close");
    EXPECT_FALSE(window);
}

TEST_F(HudJourney, TheBannersStayClosedOverAChangeOfPhase) {
    TapAndRest("closeBanners");
    TapAndRest("toDeco");
    EXPECT_EQ(GameSceneController::Instance()->currentPhase(), GameSceneController::GamePhase::Deco);
    EXPECT_TRUE(FindAll("shuffle").empty());
    TapAndRest("toBoard");
    WaitForTurn();
    Wait(3);
    // ReachOf asks whether a tap would get to the object, where FindAll asks whether it is there:
    // the shuffle button must be usable again, and the closed banner must not be.
    EXPECT_TRUE(ReachOf("shuffle").point);
    EXPECT_FALSE(ReachOf("banner").point);
}

// The strip turns by itself slowly enough that the banner under a finger is the one that it meant: the next one
// comes some 3.4 s after the last slide ended.
TEST_F(HudJourney, TheBannersTurnByThemselvesEveryThreeAndAHalfSeconds) {
    WaitUntil("the strip", [] { return !FindAll("slider/centre").empty(); });
    const auto centre = FindAll("slider/centre").front()->Get<RawImage>();
    // Measures game time, not the machine's: the condition is asked once a frame, and the number
    // of frames times the length of a frame gives the seconds until the picture changes.
    const auto turns = [&] {
        const auto shown = centre->texture;
        int frames = 0;
        WaitUntil("the next banner", [&] { return ++frames, centre->texture != shown; }, 10);
        return frames * HeadlessHost::FrameSeconds;
    };
    // The first call starts somewhere within a banner's stay, so its result is dropped; it brings
    // the test to a change of banner, from where the second call measures a full turn.
    turns();
    const float seconds = turns();
    EXPECT_GT(seconds, 3.4f);
    EXPECT_LT(seconds, 4.5f);
}

TEST_F(HudJourney, AFirstTimeTalkAdvancesByTapAndBackKeyAndIsPlayedOnce) {
    // With the flags cleared the talk counts as not yet played. Playing it to its end marks it, so
    // the same call below brings up nothing.
    MyProfile().m_FirstInfoFlag = {};
    PlayFirstInfo(MenuDefs::FirstInfoType::Shuffle);
    WaitForText("目的地が遠すぎるときは");
    Wait(0.5f);
    Look("Talk");
    Tap("nextLine");
    WaitForText("一度つかうと");
    // The first line went by a tap; the last goes by the back key, and the talk closes with it.
    PressKey(Key::Back);
    WaitForNoDialog();

    PlayFirstInfo(MenuDefs::FirstInfoType::Shuffle);
    Wait(0.5f);
    EXPECT_TRUE(FindAll("nextLine").empty());
}

TEST_F(HudJourney, AGainIsBookedOnceAndItsBalloonClosesItself) {
    constexpr int Crystal = 400001;
    const int before = MenuUtility::GetItemAmount(Crystal);
    // Handed over as a function and not as a point, so the place can be asked for again when the
    // map has moved.
    const auto overPlayer = [] { return GameCameraControllerUtil::GetPlayerOverheadScreenPosition(); };
    const ItemGetDialog::OpenParameter gain{overPlayer, Crystal, 3};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::ItemGet, {}, DialogParameter::With(gain), false);
    WaitForText("+3");
    ExpectPicturesNamedAhead(MenuDialogId::ItemGet, DialogParameter::With(gain));
    Step(10);
    Look("ItemGet");
    WaitForNoDialog();
    // Nothing else in the test adds crystals, so the window's opening must book the gain, and
    // once: before + 3, not before + 6.
    EXPECT_EQ(MenuUtility::GetItemAmount(Crystal), before + 3);
}

// The map scrolls under the bars; the ▼ over the player's piece goes with it, and leaves the counters whole.
TEST_F(HudJourney, ThePlayersMarkerPassesBeneathTheCounters) {
    const Ref<Object> gems = FindAll("counters/gems").at(0);
    const Vec2 overPlayer = Vec2(GameCameraControllerUtil::GetPlayerOverheadScreenPosition());
    // Pulls the map until the player's piece lies under the gem counter.
    Drag(overPlayer, ScreenRect(*gems).Center(), 30);
    Wait(1);
    const Ref<Object> marker = FindAll("marker/Arrow").at(0);
    // Without an overlap the check below would pass whatever the drawing order, so the test stops
    // here.
    ASSERT_TRUE(ScreenRect(*marker).Overlaps(ScreenRect(*gems))) << "the piece is not under the gems";
    EXPECT_FALSE(IsPaintedOver(*marker, *gems->FindChild("icon"))) << "the marker is drawn over the gems";
}

TEST_F(HudJourney, ANewLevelTellsOfMoreMoves) {
    const RankUpWindow::OpenParameter level{.IsMaxMoveIncreased = true, .IncreasedLevel = 13, .IncreasedMaxMove = 25};
    MenuDialogManager::Instance()->OpenDialog(MenuDialogId::RankUp, {}, DialogParameter::With(level));
    WaitForText("上限が 25");
    Wait(1.5f);
    Look("RankUp");
    Tap("ok");
    WaitForNoDialog();
}

} // namespace
