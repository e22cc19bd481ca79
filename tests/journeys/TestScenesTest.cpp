/*
 * Loads the development scenes one after another and works their controls by name, then compares
 * counts and positions with what was asked for. Each test begins with Open, which goes through the
 * board first, and then finds the scene's main component to read its state.
 */
#include "debug/scenes/DiceControlPanel.h"
#include "debug/scenes/InputFieldTest.h"
#include "debug/scenes/SoundTest.h"
#include "debug/scenes/TestFieldMapController.h"
#include "debug/scenes/TouchFieldController.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Journey.h"

namespace {

/// The test scenes of development, loaded by name as a developer would.
class TestScenes : public Journey {
protected:
    /// From the board, so that the downloaded packs are there.
    void Open(const std::string& scene) {
        StartOnBoard();
        World::Current().LoadScene(scene);
        WaitForScene(scene);
        Step(2);
    }

    void TypeInField(const std::string& text) {
        Tap("DebugGuiField");
        // Selects what the field already holds, so that typing replaces it instead of adding to
        // it.
        PressKey(Key::SelectAll);
        Type(text);
        PressKey(Key::Enter);
        Step(2);
    }
};

TEST_F(TestScenes, BatchLaysOutSeventySpritesALineAndRemoveTakesOneAway) {
    Open("Batch");
    const auto harness = FindComponent<TouchFieldController>();
    ASSERT_TRUE(harness);
    EXPECT_FALSE(ReachOf("Remove").point);
    // A press on the overlay batches the sprite under the pointer too, as any press right of the margin does.
    TypeInField("3");
    // Counted only after the typing, whose own presses may have batched sprites already.
    const size_t pressed = harness->BatchedCount();
    Tap("Batch");
    Step(2);
    // Three lines of seventy make 210, and the press on the button itself adds one more.
    EXPECT_EQ(harness->BatchedCount(), pressed + 1 + 210);
    Look("Batch");
    Tap("Remove");
    Step(2);
    // The press on Remove batches one sprite and the button takes one away, so the count ends
    // where it was.
    EXPECT_EQ(harness->BatchedCount(), pressed + 1 + 210 + 1 - 1);

    TypeInField("abc");
    const size_t before = harness->BatchedCount();
    Tap("Batch");
    Step(2);
    // Text that is no number lays out no line, which leaves only the sprite from the press.
    EXPECT_EQ(harness->BatchedCount(), before + 1);
}

TEST_F(TestScenes, TheSoundPlayerListsTheClipsThreeToARow) {
    Open("SoundTestScene");
    Tap("LoadSound");
    WaitUntil("the clips", [] { return IsTextShown("Play(BGM)"); });
    Step(2);
    const auto groups = FindAll("DebugGuiGroup");
    // The fourth group is the first of the second row, so the checks below need at least four.
    ASSERT_GE(groups.size(), 4u);
    const auto top = [&groups](size_t index) { return groups[index]->Get<RectTransform>()->Position().y; };
    EXPECT_EQ(top(0), top(1));
    EXPECT_EQ(top(1), top(2));
    // Positions grow upwards, so the second row has the smaller value.
    EXPECT_LT(top(3), top(0));
    Look("SoundTestScene");

    Tap("Play(SE)");
    Step(2);
    EXPECT_EQ(FindComponent<SoundTest>()->PlayerCount(), 1u);
}

TEST_F(TestScenes, TheMapViewerPlacesEachCellAndEachLink) {
    Open("MapViewer");
    const auto viewer = FindComponent<TestFieldMapController>();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->PanelCount(), 8u);
    EXPECT_EQ(viewer->LineCount(), 4u);
    EXPECT_TRUE(IsTextShown("□"));
    Look("MapViewer");
}

TEST_F(TestScenes, TheDicePanelPlacesItsDiceEightyApart) {
    Open("DiceTest");
    for (int die = 0; die < 4; ++die) {
        Tap("AddDice");
    }
    const auto panel = FindComponent<DiceControlPanel>();
    ASSERT_EQ(panel->DiceCount(), 4u);
    const auto icons = FindAll("TestListDiceIcon");
    ASSERT_EQ(icons.size(), 4u);
    // The first die lies at 0 and each further one 80 to the right, so the fourth is at 3 × 80 =
    // 240.
    EXPECT_EQ(icons.back()->LocalPosition().x, 240);
    Look("DiceTest");
}

TEST_F(TestScenes, TheInputProbeReadsWhatWasTyped) {
    Open("InputTest");
    Tap("Probe");
    // Characters outside ASCII must come through the input field unchanged.
    Type("たびびと");
    PressKey(Key::Enter);
    EXPECT_EQ(FindComponent<InputFieldTest>()->GetText(), "たびびと");
}

} // namespace
