/*
 * Feeds raw presses, moves and keys to an Input and checks what each frame sees of them. Events
 * wait until BeginFrame, which turns them into the touches, keystrokes and composition of that
 * frame, so a test queues its events first and begins the frame after.
 */
#include "engine/input/Input.h"

#include "engine/core/EnumNames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Begins a frame and describes its touches as "id phase x".
std::string NextTouches(Input& input) {
    input.BeginFrame();
    std::string text;
    for (const Touch& touch : input.Touches())
        text += fmt::format("[{} {} {}]", touch.fingerId, EnumName(touch.phase), touch.position.x);
    return text;
}

} // namespace

TEST(Input, QuickTapsAreSpreadOverFramesAndNeverLookLikeTwoFingers) {
    Input input;
    for (const float x : {10, 20}) {
        input.Press(7, {x, 0});
        input.Release(7, {x, 0});
    }
    for (const char* expected : {"[0 Began 10]", "[0 Ended 10]", "[0 Began 20]", "[0 Ended 20]", ""})
        EXPECT_EQ(NextTouches(input), expected);
}

TEST(Input, FingersTakeTheLowestFreeIdAndSumTheirMovement) {
    Input input;
    // A finger that is not down cannot move, so this leaves no touch.
    input.Move(50, {1, 0});
    input.Press(50, {10, 0});
    input.Press(60, {20, 0});
    EXPECT_EQ(NextTouches(input), "[0 Began 10][1 Began 20]");

    input.Move(60, {23, 0});
    input.Move(60, {25, 0});
    // Finger 60 went from 20 over 23 to 25 within one frame, a delta of 5, while the id 0 becomes
    // free for the next press.
    input.Release(50, {10, 0});
    EXPECT_EQ(NextTouches(input), "[0 Ended 10][1 Moved 25]");
    EXPECT_EQ(input.Touches()[1].delta, Vec2(5, 0));

    input.Press(70, {30, 0});
    EXPECT_EQ(NextTouches(input), "[1 Stationary 25][0 Began 30]");
    input.CancelTouches();
    // The cancelling has already ended this touch, so its release adds no Ended.
    input.Release(70, {30, 0});
    EXPECT_EQ(NextTouches(input), "[1 Canceled 25][0 Canceled 30]");
    EXPECT_EQ(NextTouches(input), "");
}

TEST(Input, TextArrivesOnlyWhileAskedForAndCompositionLastsUntilCommitted) {
    Input input;
    // Typed before text is asked for, so it is dropped and only one keystroke is counted below.
    input.Type("x");
    input.PressKey(Key::Back);
    input.StartTextInput({0, 0}, {10, 10});
    input.Compose("ねこ");
    input.BeginFrame();
    EXPECT_TRUE(input.BackPressed());
    EXPECT_EQ(input.Keystrokes().size(), 1u);

    input.BeginFrame();
    EXPECT_FALSE(input.BackPressed());
    EXPECT_EQ(input.Composition(), "ねこ");

    input.Type("猫");
    input.BeginFrame();
    EXPECT_EQ(input.Keystrokes().at(0).text, "猫");
    EXPECT_EQ(input.Composition(), "");
}
