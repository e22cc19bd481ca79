#include "tests/support/BoardJourney.h"
#include "tools/rig/Targets.h"

namespace {

constexpr auto QuitQuestion = "ゲームを終了しますか";

/// A tap on the visited map or its windows, and the window that is then in front.
struct Opening {
    const char* tap;
    MenuDialogId opens;
};

/// A window that a visit opens, the steps that open it, and the windows that each press of the back key then leaves
/// in front, the last of them none. A window reached through the footer's strip of banners names the banner's window
/// in place of steps.
struct OpenedOnAVisit {
    const char* name;
    std::vector<Opening> steps;
    std::vector<MenuDialogId> afterEachBack;
    MenuDialogId banner = MenuDialogId::None;
};

class VisitBackKeyJourney : public BoardJourney {
protected:
    /// Visits the top of the festival's ranking and hears out the first visit's explanation.
    void VisitAndHearOut() {
        VisitTheTopOfTheRanking();
        WaitUntil("the visited map", [this] {
            if (ReachOf("nextLine").point) Tap("nextLine");
            return ReadyDialog() == MenuDialogId::None && ReachOf("eventNotice").point.has_value();
        });
    }

    void Open(const OpenedOnAVisit& window) {
        if (window.banner != MenuDialogId::None) return OpenFromBanner(window.banner);
        for (const Opening& step : window.steps) {
            Tap(step.tap);
            WaitForDialog(step.opens);
        }
    }

    /// The strip turns by itself, so the player taps each banner in turn until one opens the window; the back key
    /// closes each of the others on the way. A tap while the strip slides is lost, and the player taps again.
    void OpenFromBanner(MenuDialogId wanted) {
        for (int tries = 0; tries < 10; ++tries) {
            Tap("banner");
            for (int frame = 0; frame < 60 && ReadyDialog() == MenuDialogId::None; ++frame) {
                Step();
            }
            if (ReadyDialog() == wanted) return;
            if (ReadyDialog() != MenuDialogId::None) {
                Wait(2);
                PressKey(Key::Back);
                WaitForNoDialog();
                EXPECT_FALSE(IsTextShown(QuitQuestion));
            }
            Tap("nextBanner");
            Wait(1);
        }
        FAIL() << "no banner leads to " << EnumName(wanted);
    }
};

// On another player's map, as at home, the back key closes the window in front, one at a time, and only asks to quit
// once nothing is open.
TEST_F(VisitBackKeyJourney, TheBackKeyClosesTheWindowInFrontOfTheVisitedMap) {
    using enum MenuDialogId;
    constexpr Opening Festival{"eventNotice", LimitedEventTopForRanking};
    constexpr Opening Ranking{"ranking", LimitedEventRanking};
    const std::vector<OpenedOnAVisit> windows{
        {"the festival", {Festival}, {None}},
        {"its details", {Festival, {"detail", LimitedEventDetail}}, {LimitedEventTopForRanking, None}},
        {"its rewards", {Festival, {"rewards", LimitedEventReward}}, {LimitedEventTopForRanking, None}},
        {"its ranking", {Festival, Ranking}, {LimitedEventTopForRanking, None}},
        {"a ranked player's profile",
         {Festival, Ranking, {"トップ", LimitedEventRanking}, {"LimitedEventRankingScrollItem/frame", Profile}},
         {LimitedEventRanking, LimitedEventTopForRanking, None}},
        // These three take the festival's place.
        {"its missions", {Festival, {"rankingMission", Mission}}, {None}},
        {"its shop", {Festival, {"rankingShop", ShopTop}}, {None}},
        {"its gachas", {Festival, {"gacha", GachaFull}}, {None}},
        {"the gacha banner's list", {}, {None}, GachaFull},
        {"the outfit banner's shop", {}, {None}, CordeShopFull},
        {"the mission banner's list", {}, {None}, Mission},
        {"the friend request's notice", {{"request", Decide}}, {None}},
    };
    StartTurns();
    VisitAndHearOut();
    for (const OpenedOnAVisit& window : windows) {
        SCOPED_TRACE(window.name);
        Open(window);
        // The player looks at the window before going back: a window still loading its list ignores the key.
        Wait(1);
        Look(std::string("Visit ") + window.name);
        for (const MenuDialogId left : window.afterEachBack) {
            PressKey(Key::Back);
            if (left == None) {
                WaitForNoDialog();
            } else {
                WaitForDialog(left);
            }
            EXPECT_FALSE(IsTextShown(QuitQuestion));
        }
        EXPECT_EQ(World::Current().SceneName(), "OtherUserScene");
    }
}

} // namespace
