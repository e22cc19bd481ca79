/*
 * Plays the opening of the board and the handling of its camera in the running game, with a server
 * that can be told to misbehave. Each journey starts from a prepared account, reaches the board by
 * tapping start or through a helper, and then drives touches, wheel and time frame by frame.
 * Results are read from the live controllers, or from the screen where the picture itself matters.
 * Waiting conditions are also used to collect samples on each check, which shows how something
 * changed and not just how it ended.
 */
#include "board/scene/GameSceneController.h"
#include "board/scene/camera/GameCameraController.h"
#include "board/scene/camera/GameCameraControllerUtil.h"
#include "board/scene/map/FieldMapController.h"
#include "data/user/UserBoardData.h"
#include "engine/graphics/Bitmap.h"
#include "engine/input/Input.h"
#include "engine/ui/graphics/Image.h"
#include "server/Feature.h"
#include "tests/support/Journey.h"
#include "tools/rig/HoldingsCheck.h"

namespace {

/// Listens beside the turn for taps on panels.
struct PanelTaps : Component, ISugorokuSelectGridHandler {
    // Keeps the cell instead of the panel, so that a test can compare it after the tap.
    void OnSelectGrid(GridPanel* panel, float tapInterval) override { taps.emplace_back(panel->Cell(), tapInterval); }

    std::vector<std::pair<App::Vector2i, float>> taps;
};

class BoardSceneJourney : public Journey {
protected:
    // Dereferences the controller without a check, so it is for use once the board scene stands.
    static GameCameraController& View() { return *GameCameraController::Instance(); }

    void TurnWheel(float notches) {
        Host().GetInput().TurnWheel(notches);
        // The camera takes up the wheel in the next frame.
        Step();
    }
};

// The board takes seconds to load; the tips under it say how far it has come.
TEST_F(BoardSceneJourney, ItsLoadingFillsAGaugeUnderTheTips) {
    LaunchPrepared();
    Tap("start");
    std::vector<float> shown;
    WaitUntil("the board", [&] {
        const auto gauge = FindAll("loading");
        // The gauge is not there from the start and goes away before the wait ends, so it is
        // sampled only while shown.
        if (!gauge.empty() && gauge.front()->IsActive()) {
            shown.push_back(FindAll("loaded").front()->Get<Image>()->fill);
            if (shown.size() == 60) Look("BoardLoading");
        }
        return World::Current().SceneName() == "GameScene" && IsUncovered();
    });
    ASSERT_GT(shown.size(), 10u);
    // The filling may pause but not go back; the distinct values counted below show that it does
    // not simply jump from start to end.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_LT(shown.front(), 0.2f);
    EXPECT_GT(shown.back(), 0.9f);
    EXPECT_GT(std::set(shown.begin(), shown.end()).size(), 10u) << "the gauge moves while the map is built";
    EXPECT_TRUE(FindAll("loading").empty()) << "the gauge goes with the tips";
}

// The tips give way to the board through what lies between the two, never through a colour of its own.
TEST_F(BoardSceneJourney, TheBoardFadesInFromTheTips) {
    // How far a colour channel may stray outside the two ends, out of 255, before it counts as
    // another colour.
    constexpr int Slack = 3;
    LaunchPrepared();
    Host().StartGraphics();
    // Each frame is drawn, so the screenshots below show the fade as it goes.
    Host().SetDrawingEveryFrame(true);
    Tap("start");
    std::vector<Pixel> seen;
    WaitUntil("the board", [&] {
        // Sampling starts with the scene change, while the tips still cover the board, so the
        // first sample is the tips' colour.
        if (World::Current().SceneName() != "GameScene") return false;
        const Bitmap screen = Host().Screenshot();
        seen.push_back(screen.At(10, screen.height / 2));
        return IsUncovered();
    });
    // Lets the fade finish, so that this last picture gives the board's own colour at the same
    // point.
    Wait(1);
    const Bitmap screen = Host().Screenshot();
    const Pixel board = screen.At(10, screen.height / 2);
    const Pixel tips = seen.front();
    // Takes the two ends in either order, since a channel may grow brighter or darker during the
    // fade.
    const auto isBetween = [](int value, int one, int other) {
        return value >= std::min(one, other) - Slack && value <= std::max(one, other) + Slack;
    };
    for (const Pixel& pixel : seen) {
        EXPECT_TRUE(isBetween(pixel.r, tips.r, board.r) && isBetween(pixel.g, tips.g, board.g) &&
                    isBetween(pixel.b, tips.b, board.b))
            << fmt::format("({}, {}, {}) between the tips' ({}, {}, {}) and the board's ({}, {}, {})", pixel.r, pixel.g,
                           pixel.b, tips.r, tips.g, tips.b, board.r, board.g, board.b);
    }
}

TEST_F(BoardSceneJourney, TheBoardOpensOnThePlayerAndScrollsAndZoomsWithinItsLimits) {
    StartOnBoard();
    EXPECT_EQ(MyBoard().Position, (App::Vector2i{107, 128}));
    EXPECT_EQ(MyBoard().NumDistinations(), 3);
    Look("Board");

    const Vec2 start = View().ViewCentre();
    Drag(ScreenMiddle(), ScreenMiddle() + Vec2(300, 0));
    // The board follows the finger, so a drag to the right moves the view's centre left by the
    // same distance in world units.
    EXPECT_NEAR(View().ViewCentre().x, start.x - View().GetScreen2World(300, 0).x, 0.01);

    // Far more notches than the range holds, so the size must stop exactly at its limit. Turning
    // forwards zooms in, which means a smaller size.
    TurnWheel(50);
    EXPECT_EQ(View().GetOrthographicSize(), GameCameraController::ZoomSizeMin);
    TurnWheel(-50);
    EXPECT_EQ(View().GetOrthographicSize(), GameCameraController::ZoomSizeMax);
    Look("BoardFromAfar");

    // Puts the camera far off the map; the drag after it must bring the view's centre back within
    // half the map's width.
    View().SetCameraPosition(-9999, 0, 0);
    Drag(ScreenMiddle(), ScreenMiddle() + Vec2(300, 0));
    EXPECT_LT(-View().ViewCentre().x, FieldMapController::Instance()->FieldImageSize().x / 2);
}

TEST_F(BoardSceneJourney, APinchZoomsAndAnAnimatedZoomComesBackToIt) {
    StartOnBoard();
    const float size = View().GetOrthographicSize();
    Input& input = Host().GetInput();
    input.Press(1, ScreenMiddle() - Vec2(100, 0));
    input.Press(2, ScreenMiddle() + Vec2(100, 0));
    // The fingers go from 200 to 400 pixels apart in small steps, one frame each. Twice the
    // distance halves the visible size.
    for (const float reach : {100, 125, 150, 175, 200}) {
        input.Move(1, ScreenMiddle() - Vec2(reach, 0));
        input.Move(2, ScreenMiddle() + Vec2(reach, 0));
        Step();
    }
    input.CancelTouches();
    EXPECT_NEAR(View().GetOrthographicSize(), size / 2, 0.01);

    View().ZoomToTarget(12, 1);
    Wait(1.1f);
    EXPECT_EQ(View().GetOrthographicSize(), 12);
    // Goes back to the size that the pinch left, not to the 12 of the animated zoom, which
    // therefore must not overwrite the saved size.
    View().ResetZoomToSaved(0);
    Step();
    EXPECT_NEAR(View().GetOrthographicSize(), size / 2, 0.01);
}

TEST_F(BoardSceneJourney, AHoldOnAPanelIsReportedOnceAndAScrollFromItNever) {
    StartOnBoard();
    const auto listener = GameSceneController::Instance()->GetObject().Add<PanelTaps>();
    const App::Vector2i cell = FieldMapController::Instance()->SearchStationGrid(1100001)->Cell();
    // Centres the station's panel, so that the middle of the screen lies on it and the drag starts
    // from it.
    GameCameraControllerUtil::SetCameraToGrid(cell.x, cell.y);
    Drag(ScreenMiddle(), ScreenMiddle() + Vec2(100, 0), 30);
    Wait(1);
    EXPECT_TRUE(listener->taps.empty());

    // The drag has carried the panel 100 pixels to the right, so the hold aims there. It lasts a
    // second, but is reported once and with about 0.55 s, well before the finger lifts.
    TapAt(ScreenMiddle() + Vec2(100, 0), 1);
    ASSERT_EQ(listener->taps.size(), 1u);
    EXPECT_EQ(listener->taps[0].first, cell);
    EXPECT_NEAR(listener->taps[0].second, 0.55, 0.051);
}

TEST_F(BoardSceneJourney, ANewDayDuringAPauseLeadsToTheTitle) {
    StartOnBoard();
    CrossTheDayBorderInAPause();
    WaitForScene("TitleScene");
}

TEST_F(BoardSceneJourney, WithoutTheGameDataNoBoardIsBuilt) {
    // The answer arrives but carries no board, so the map stays uninitialized, and confirming the
    // notice leads back to the title.
    Server().AddFault({.path = "board/gamedata", .kind = server::Fault::Kind::Answer, .text = R"({"Status":0})"});
    LaunchPrepared();
    Tap("start");
    WaitForDialog(MenuDialogId::Decide);
    EXPECT_FALSE(FieldMapController::Instance()->IsInitialized());
    Tap("ok");
    WaitForScene("TitleScene");
}

// The board is drawn from the player's place on it. A side record that its load cannot read, lasting as long as the
// player plays, keeps what the device holds: the board loads all the same, with no notice, and shows what the server
// holds.
TEST_F(BoardSceneJourney, TheBoardLoadsWithoutASideRecordThatItsAnswerLeavesOut) {
    for (const char* record : {"User_info", "Batch", "Rosamel"}) {
        // Faults of the previous round would otherwise add up, and each round is to miss one
        // record only.
        Server().ClearFaults();
        Server().AddFault({.path = "board/gamedata",
                           .kind = server::Fault::Kind::DamagedAnswer,
                           .value = server::Fault::RecordLeftOut,
                           .field = record});
        StartOnBoard();
        EXPECT_TRUE(FieldMapController::Instance()->IsInitialized()) << record;
        EXPECT_EQ(ReadyDialog(), MenuDialogId::None) << record;
        // Changes nothing in the account; it is opened to compare what the device holds with the
        // server's side.
        EditAccount(
            [&](server::Player& player) { EXPECT_THAT(DifferencesFromServer(player), testing::IsEmpty()) << record; });
    }
}

} // namespace
