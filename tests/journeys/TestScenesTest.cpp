#include "debug/scenes/SoundTest.h"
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
    const size_t pressed = harness->BatchedCount();
    Tap("Batch");
    Step(2);
    EXPECT_EQ(harness->BatchedCount(), pressed + 1 + 210);
    Look("Batch");
    Tap("Remove");
    Step(2);
    EXPECT_EQ(harness->BatchedCount(), pressed + 1 + 210 + 1 - 1);

    TypeInField("abc");
    const size_t before = harness->BatchedCount();
    Tap("Batch");
    Step(2);
    EXPECT_EQ(harness->BatchedCount(), before + 1);
}

TEST_F(TestScenes, TheSoundPlayerListsTheClipsThreeToARow) {
    Open("SoundTestScene");
    Tap("LoadSound");
    WaitUntil("the clips", [] { return IsTextShown("Play(BGM)"); });
    Step(2);
    const auto groups = FindAll("DebugGuiGroup");
    ASSERT_GE(groups.size(), 4u);
    const auto top = [&groups](size_t index) { return groups[index]->Get<RectTransform>()->Position().y; };
    EXPECT_EQ(top(0), top(1));
    EXPECT_EQ(top(1), top(2));
    EXPECT_LT(top(3), top(0));
    Look("SoundTestScene");

    Tap("Play(SE)");
    Step(2);
    EXPECT_EQ(FindComponent<SoundTest>()->PlayerCount(), 1u);
}

} // namespace
