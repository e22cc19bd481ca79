#include "app/tutorial/TutorialManager.h"
#include "board/scene/GameSceneController.h"
#include "board/scene/map/FieldMapController.h"
#include "data/user/MyData.h"
#include "data/user/UserProfileData.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/HitTest.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Text.h"
#include "server/Feature.h"
#include "server/player/Neighbours.h"
#include "tests/support/FaultWatch.h"
#include "tests/support/Journey.h"
#include "tools/rig/BoardPlay.h"
#include "tools/rig/Targets.h"
#include "ui/hud/TalkCharacterManager.h"
#include "ui/screens/MenuDialogManager.h"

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

    /// A new player's tutorial, up to the finger on the layout menu's put button.
    void PlayToThePutButton() {
        StartAsNewPlayer();
        FollowTutorial("the decoration phase", [] {
            return GameSceneController::Instance()->currentPhase() == GameSceneController::GamePhase::Deco;
        });
        FollowTutorial("the placement", [this] { return ReadyDialog() == MenuDialogId::LayoutMenu; });
        FollowTutorial("the finger on the put button",
                       [] { return LastStep() == 16 && !FindAll("TutorialFinger").empty(); });
    }

    /// A button that the guide names as 「words」ボタン must be on the screen with those words while it says so, and
    /// the finger never points at a button that cannot be pressed.
    void OnStepped() override {
        NoteWhatCoversTheGuide();
        if (Time::FrameCount() % 10 != 0) return;
        NoteGreyedButtonsPointedAt();
        static const std::string Opening = "「";
        static const std::string Closing = "」ボタン";
        for (const auto& text : FindComponents<Text>()) {
            const std::string& words = text->GetText();
            for (auto end = words.find(Closing); end != std::string::npos; end = words.find(Closing, end + 1)) {
                const auto start = words.rfind(Opening, end);
                if (start == std::string::npos) continue;
                const std::string name = words.substr(start + Opening.size(), end - start - Opening.size());
                if (FindAll(name).empty()) m_ButtonsNotShown.insert(name);
            }
        }
    }

    /// The turn after an arrival shows the new destination: its banner and its window, which would cover the guide's
    /// talk and hide what the finger points at.
    void NoteWhatCoversTheGuide() {
        const auto& talk = TalkCharacterManager::Instance();
        if (talk && talk->IsPlaying() && IsTextShown("つぎの目的地が決定")) {
            m_CoveringTheGuide.insert("the new destination's banner over the talk");
        }
        const auto& dialogs = MenuDialogManager::Instance();
        const bool isDestinationShown = dialogs && dialogs->IsFindDialog(MenuDialogId::CityTargetInfo);
        if (isDestinationShown && !FindAll("TutorialFinger").empty()) {
            m_CoveringTheGuide.insert("the finger over the new destination's window");
        }
    }

    /// A finger that shows a drag may pass over the buttons on its way.
    void NoteGreyedButtonsPointedAt() {
        if (BoardPlay::DragThatTheTutorialShows()) return;
        for (const Ref<Object>& finger : FindAll("TutorialFinger")) {
            const Ref<Object> control = ControlAt(LocalToScreen(*finger));
            if (control && !control->Get<Control>()->IsInteractable()) m_GreyedButtonsPointedAt.insert(control->Path());
        }
    }

    /// The control that a touch there reaches, greyed or not.
    static Ref<Object> ControlAt(Vec2 point) {
        for (Ref<Object> object = HitTest(point); object; object = object->Parent()) {
            if (object->Get<Control>()) return object;
        }
        return {};
    }

    BoardPlay m_Play{*this};
    std::set<std::string> m_ButtonsNotShown;
    std::set<std::string> m_GreyedButtonsPointedAt;
    std::set<std::string> m_CoveringTheGuide;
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
    FollowTutorial("the finger on Sapporo", [] { return LastStep() == 6 && !FindAll("TutorialFinger").empty(); });
    Wait(0.5f);
    Look("TutorialFingerOnTheStation");

    // The guide comes in where the shopkeeper stands, and the shopkeeper steps aside meanwhile.
    FollowTutorial("the guide in the shop", [] { return IsTextShown("りんごの木をえらんでみて"); });
    Wait(1);
    Look("TutorialShopTalk");
    EXPECT_TRUE(FindAll("MenuDialogCityShop/keeper").empty());
    FollowTutorial("the finger on the apple tree",
                   [] { return !FindAll("TutorialFinger").empty() && !IsTextShown("りんごの木をえらんでみて"); });
    Step(2);
    EXPECT_FALSE(FindAll("MenuDialogCityShop/keeper").empty());
    // The whole card of the apple tree takes the touch: its price, far from the finger, as well.
    Tap(FindAll("TutorialObject_AppleTree").front()->Parent()->FindDescendant("price"));
    WaitForDialog(MenuDialogId::ShopItemBuy);
    // The question's dim lies over the shopkeeper and the greeting as over the rest of the shop.
    Wait(1);
    Look("TutorialPurchaseQuestion");
    const Rect body = ScreenRect(*FindAll("MenuDialogCityShop/keeper").at(0));
    const Vec2 belly{body.Center().x, body.Min().y + body.Size().y * 0.25f};
    const Vec2 words = ScreenRect(*FindAll("MenuDialogCityShop/greeting").at(0)).Center();
    const float dimmedKeeper = BrightnessAround(belly);
    const float dimmedWords = BrightnessAround(words);
    const Ref<Object> dim = FindAll("DialogBackground").at(0);
    dim->SetActive(false);
    Step(1);
    EXPECT_LT(dimmedKeeper, BrightnessAround(belly) * 0.7f) << "The shopkeeper stays bright over the question's dim.";
    EXPECT_LT(dimmedWords, BrightnessAround(words) * 0.7f) << "The shopkeeper's words stay bright over the dim.";
    dim->SetActive(true);
    FollowTutorial("the purchase", [this] { return CallCount("shop/buy") == 1 && LastStep() >= 11; });
    FollowTutorial("the decoration phase", [] {
        return GameSceneController::Instance()->currentPhase() == GameSceneController::GamePhase::Deco;
    });
    EXPECT_GE(LastStep(), 13);
    // The tutorial takes no sale, so it offers none while the apple tree is being placed.
    FollowTutorial("the placement", [this] { return ReadyDialog() == MenuDialogId::LayoutMenu; });
    EXPECT_TRUE(FindAll("売る").empty());

    FollowTutorial("the end of the tutorial", [] { return !TutorialManager::Instance()->IsNowEnableTutorial(); });
    EXPECT_EQ(CallCount("deco/build"), 1);
    EXPECT_EQ(CallCount("mission/reward"), 1);
    WaitUntil("the end call", [this] { return CallCount("tutorial/end") == 1; });
    EXPECT_EQ(MyProfile().m_TutorialID, TutorialDefs::TutorialEndNo);
    EXPECT_THAT(m_ButtonsNotShown, testing::IsEmpty()) << "The guide names buttons that read otherwise.";
    EXPECT_THAT(m_GreyedButtonsPointedAt, testing::IsEmpty()) << "The finger points at buttons that do nothing yet.";
    EXPECT_THAT(m_CoveringTheGuide, testing::IsEmpty());
    // The festival that runs is announced in the header, once the tutorial no longer holds its notice back.
    Wait(1);
    Look("BoardAfterTheTutorial");
    const auto notice = FindAll("eventNotice/slide/button/picture");
    ASSERT_FALSE(notice.empty()) << "no festival notice in the header";
    EXPECT_EQ(notice.front()->Get<Graphic>()->color.a, 1) << "the festival notice is there but drawn clear";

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

// As the crawl played it: the back key during the talk of the decoration phase, "no" to quitting, and the apple tree
// chosen from the list. The cursor then starts on the road, and the finger shows the way to land where the tree can
// stand before it points at the put button.
TEST_F(Tutorial, ShowsTheWayOntoFreeLandBeforeThePutButton) {
    StartAsNewPlayer();
    FollowTutorial("the decoration phase", [] {
        return GameSceneController::Instance()->currentPhase() == GameSceneController::GamePhase::Deco;
    });
    PressKey(Key::Back);
    Tap("MenuSysManager/question/panel/window/HorizontalLayout/cancel");
    FollowTutorial("the finger on the list", [] { return LastStep() == 14 && !FindAll("TutorialFinger").empty(); });
    Tap("MenuManager/bars/footer/deco/list/Body/table/viewport/content/DecoPartsItem/button");
    Tap("TalkCharacterManager/speechCanvas/nextLine");
    WaitUntil("the finger", [] { return !FindAll("TutorialFinger").empty(); });
    Wait(1.5f);
    Look("TutorialPlacement");
    EXPECT_FALSE(FieldMapController::Instance()->IsDecoBuilt()) << "The cursor starts where the tree can stand.";

    for (int follow = 0; follow < 4 && CallCount("deco/build") == 0; ++follow) {
        FollowTheFinger();
        Wait(1);
        if (follow == 0) Look("TutorialPlacementOnFreeLand");
    }
    EXPECT_EQ(CallCount("deco/build"), 1);
    EXPECT_THAT(m_GreyedButtonsPointedAt, testing::IsEmpty());
}

// As the crawl played it: while the finger waits on the put button, the mission button, which the large hole of the
// placement leaves open, is tapped, then the event notice. The layout menu must stay, and the tree be put.
TEST_F(Tutorial, KeepsThePlacementWhenTheHeaderIsTapped) {
    PlayToThePutButton();
    Tap("MenuManager/bars/header/menu/missions");
    Wait(1);
    EXPECT_TRUE(MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::LayoutMenu));
    EXPECT_FALSE(MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::Mission));
    Tap("MenuManager/bars/header/eventNotice/slide/button");
    Wait(1);
    FollowTutorial("the tree put", [this] { return CallCount("deco/build") == 1; });
    FollowTutorial("the end of the tutorial", [] { return !TutorialManager::Instance()->IsNowEnableTutorial(); });
}

// As the real window played it, where the placement's answer takes a moment: the step after the put button is played
// once, though the placement is answered only after the tutorial has moved on to that step.
TEST_F(Tutorial, PlaysTheTalkAfterThePlacementOnceWhenTheAnswerIsSlow) {
    PlayToThePutButton();
    Server().AddFault({.path = "deco/build", .kind = server::Fault::Kind::Stall, .times = 1});
    const CollectedWarnings warnings;
    FollowTutorial("the tree put", [this] { return Server().StalledCount() == 1; });
    WaitUntil("the step after the put button", [] { return LastStep() == 17; });
    Wait(0.5f);
    Server().ReleaseStalled();
    WaitUntil("the guide's praise", [] { return IsTextShown("すてきな町になったね"); });
    Wait(1);
    Look("TutorialTalkAfterThePlacement");

    FollowTutorial("the way back to the board", [] { return LastStep() >= 19; });
    EXPECT_EQ(MyProfile().m_TutorialID, 18);
    EXPECT_THAT(warnings.lines, testing::Not(testing::Contains(testing::HasSubstr("Multiple Count up"))));
    FollowTutorial("the end of the tutorial", [] { return !TutorialManager::Instance()->IsNowEnableTutorial(); });
    EXPECT_EQ(CallCount("deco/build"), 1);
}

} // namespace
