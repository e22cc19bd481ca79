#include "tests/support/BoardJourney.h"
#include "tools/rig/Targets.h"

namespace {

constexpr auto QuitQuestion = "ゲームを終了しますか";

/// A window that a visit opens, the taps on the visited map that open it, and the windows that each press of the back
/// key then leaves in front, the last of them none.
struct OpenedOnAVisit {
    const char* name;
    std::vector<const char*> taps;
    std::vector<MenuDialogId> afterEachBack;
};

class VisitBackKeyJourney : public BoardJourney {
protected:
    /// Visits the map of the player at the top of the festival's ranking, who is no friend, and hears out the first
    /// visit's explanation.
    void VisitTheTopOfTheRanking() {
        Tap("eventNotice");
        WaitForDialog(MenuDialogId::LimitedEventTopForRanking);
        Tap("ranking");
        WaitForDialog(MenuDialogId::LimitedEventRanking);
        Tap("トップ");
        Tap("LimitedEventRankingScrollItem/map");
        WaitForScene("OtherUserScene");
        WaitUntil("the visited map", [this] {
            if (ReachOf("nextLine").point) Tap("nextLine");
            return ReadyDialog() == MenuDialogId::None && ReachOf("eventNotice").point.has_value();
        });
    }
};

// On another player's map, as at home, the back key closes the window in front, one at a time, and only asks to quit
// once nothing is open.
TEST_F(VisitBackKeyJourney, TheBackKeyClosesTheWindowInFrontOfTheVisitedMap) {
    using enum MenuDialogId;
    const std::vector<OpenedOnAVisit> windows{
        {"the festival", {"eventNotice"}, {None}},
        {"its details", {"eventNotice", "detail"}, {LimitedEventTopForRanking, None}},
        {"its rewards", {"eventNotice", "rewards"}, {LimitedEventTopForRanking, None}},
        {"its ranking", {"eventNotice", "ranking"}, {LimitedEventTopForRanking, None}},
    };
    StartTurns();
    VisitTheTopOfTheRanking();
    for (const OpenedOnAVisit& window : windows) {
        SCOPED_TRACE(window.name);
        for (const char* tap : window.taps) {
            const MenuDialogId before = ReadyDialog();
            Tap(tap);
            WaitUntil(tap, [this, before] { return ReadyDialog() != before && ReadyDialog() != None; });
        }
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
