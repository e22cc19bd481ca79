/*
 * Opens windows that cover the board, closes them again by different routes, and checks that the
 * board can then be tapped. Each route is one row of data: the targets to tap in order, with the
 * back key as a special entry, and the board control that must answer at the end. A single test
 * body plays every row, so a new route needs only a new row.
 */
#include "tests/support/BoardJourney.h"
#include "tools/rig/Targets.h"

namespace {

// In seconds, and waited after each step, the last one included; with a shorter wait the next tap
// could fall while touches are still ignored.
constexpr float TouchGuard = 0.7f;
// Stands for the back key in a list of taps, so no control may be addressed by this text.
constexpr auto Back = "<back>";

/// A way out of a window that covers the board, tapped as quickly as the board's touch guard allows, and a control of
/// the board that must take a tap once every window has gone.
struct WayOut {
    std::string name;
    std::vector<std::string> taps;
    // Rows that begin by tapping toDeco end with the toBoard button, the others with openMenu.
    std::string boardControl;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of WayOut;
// without it a failure would print the raw bytes of the row.
void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

class FullScreenWindowJourney : public BoardJourney, public testing::WithParamInterface<WayOut> {
protected:
    void TapOrPress(const std::string& what) {
        if (what == Back) {
            PressKey(Key::Back);
        } else {
            Tap(what);
        }
        Wait(TouchGuard);
    }
};

// Each of these windows raises the board's backdrop or dimmer; whichever way it closes, it lowers it again.
TEST_P(FullScreenWindowJourney, LeavesTheBoardFreeWhicheverWayItCloses) {
    StartTurns();
    for (const std::string& what : GetParam().taps) {
        TapOrPress(what);
    }
    WaitForNoDialog();
    const std::string control = GetParam().boardControl;
    // That no dialog is left is not enough: a backdrop still raised would keep the control out of
    // reach.
    WaitUntil(control + " in reach", [&control] { return ReachOf(control).point.has_value(); });
}

// Paths tell apart controls that share a name, such as gems/add in the header and in the gacha
// window.
const std::string Menu = "MenuManager/bars/header/menu/";
const std::string Dialogs = "MenuManager/dialogCanvas/dialogs/";
const std::string OpenMenu = Menu + "openMenu";
const std::string ToBoard = "MenuManager/bars/header/home/phaseButtons/toBoard";

// In GachaLeftForTheGemShop two taps lead in and two back keys lead out. The row's name becomes
// the end of the test's name, so it must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Ways, FullScreenWindowJourney,
    testing::Values(
        WayOut{"GachaClosed", {Menu + "gachaLink", Dialogs + "MenuDialogGachaFull/close"}, OpenMenu},
        WayOut{"GemShopLeftByTheBackKey", {"MenuManager/bars/header/status/counters/gems/add", Back}, OpenMenu},
        WayOut{"CoinShopLeftByTheBackKeyWhileDecorating",
               {"MenuManager/bars/header/home/phaseButtons/toDeco", "MenuManager/bars/header/status/counters/coins/add",
                Back},
               ToBoard},
        WayOut{"BirthDateQuestionClosedWhileDecorating",
               {"MenuManager/bars/header/home/phaseButtons/toDeco", "MenuManager/bars/header/status/counters/gems/add",
                Dialogs + "MenuDialogBirthInput/month", Dialogs + "MenuDialogBirthInput/month/Blocker",
                Dialogs + "MenuDialogBirthInput/year", Dialogs + "MenuDialogBirthInput/year/list/viewport/content/item",
                Dialogs + "MenuDialogBirthInput/close"},
               ToBoard},
        WayOut{"BirthDateQuestionLeftByTheBackKey",
               {Menu + "shopLink", Dialogs + "MenuDialogGameMoneyShopAll/tabs/gem", Back, Back},
               OpenMenu},
        WayOut{"WardrobeLeftByTheBackKey",
               {OpenMenu, Menu + "panel/outfits",
                Dialogs + "MenuDialogCordeFull/body/list/viewport/content/CordeWardrobeCell", Back, Back},
               OpenMenu},
        WayOut{"OutfitShopFromTheShopsClosed",
               {"MenuManager/bars/header/eventNotice/slide/button",
                Dialogs + "MenuDialogLimitedEventTopForRanking/menuPanel/rankingContents/rankingShop",
                Dialogs + "MenuDialogShopTop/body/HorizontalLayout/kisekae", Dialogs + "MenuDialogCordeShopFull/close"},
               OpenMenu},
        WayOut{"GachaLeftForTheGemShop",
               {Menu + "gachaLink", Dialogs + "MenuDialogGachaFull/bar/counters/gems/add", Back, Back},
               OpenMenu},
        WayOut{"OtherMenuLeftByTheBackKey", {OpenMenu, Menu + "panel/others", Back}, OpenMenu},
        WayOut{"PresentBoxLeftByTheBackKey", {OpenMenu, Menu + "panel/presents", Back}, OpenMenu},
        WayOut{"GachaLeftByTheBackKey", {OpenMenu, Menu + "panel/gacha", Back}, OpenMenu},
        WayOut{"FriendsLeftByTheBackKey", {OpenMenu, Menu + "panel/friends", Back}, OpenMenu}),
    [](const testing::TestParamInfo<WayOut>& info) { return info.param.name; });

} // namespace
