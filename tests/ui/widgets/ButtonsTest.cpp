/*
 * Drives the buttons of the sample window with a simulated finger and checks what they report and
 * how they look. The fixture subscribes to four events of one button and strings them together, so
 * that a single comparison covers both which events came and in what order. Reading the string
 * empties it, which lets a test judge one press at a time. Other tests cover the grey look, a
 * counter that repeats while its button is held, and gestures handed up to triggers on parent
 * objects.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/widgets/ButtonStateDisplay.h"
#include "ui/widgets/MultiButton.h"
#include "ui/widgets/NumberCounter.h"
#include "ui/widgets/touch/UICustomTouchInputEventTrigger.h"
#include "ui/widgets/touch/UITouchEffect.h"

namespace {

class ButtonsTest : public WidgetTest {
protected:
    // The subscriptions can use the button because member initialisers run before this body, and
    // after the base class has made the window.
    ButtonsTest() {
        button->UseLongPressEvent = true;
        button->onPressStart.Add(button, [this] { heard += "start "; });
        button->onLongPress.Add(button, [this] { heard += "long "; });
        button->onPressEnd.Add(button, [this] { heard += "end "; });
        button->click.Add(button, [this] { heard += "click "; });
    }

    std::string Heard() { return std::exchange(heard, ""); }

    Ref<MultiButton> button = Part("buy")->Get<MultiButton>();
    Ref<NumberCounter> counter = Part("counter")->Get<NumberCounter>();
    std::string heard;
};

TEST_F(ButtonsTest, ALongPressTakesThePlaceOfTheClick) {
    Tap("buy");
    EXPECT_EQ(Heard(), "start end click ");

    // Press steps a frame of its own, so the button is held for 41 frames, enough for the long
    // press that replaces the click.
    Press("buy");
    host.Step(40);
    Release();
    EXPECT_EQ(Heard(), "start long end ");

    // A button that is not interactable still reports the press and its end; only the click is
    // missing.
    button->interactable = false;
    Tap("buy");
    EXPECT_EQ(Heard(), "start end ");
}

TEST_F(ButtonsTest, SlidingOffOrSwitchingOffCancelsThePress) {
    Press("buy");
    Slide({0, -70});
    host.Step(20);
    Release();
    EXPECT_EQ(Heard(), "start end ");

    Press("buy");
    // Switching off in the middle of a press drops it without an end, and switching on again does
    // not bring the missing events back.
    button->SetEnabled(false);
    Release();
    button->SetEnabled(true);
    host.Step(20);
    EXPECT_EQ(Heard(), "start ");
}

TEST_F(ButtonsTest, ASwitchedOffButtonIsGreyAndDeaf) {
    Part("buy")->Get<ButtonStateDisplay>()->Setup({.DisableButtonName = "Button_grayL"});
    button->SetEnabled(false);
    Tap("buy");
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(button->GetImage()->sprite->Name(), FindAsset<Sprite>("Button_grayL")->Name());

    button->SetEnabled(true);
    EXPECT_EQ(button->GetImage()->sprite->Name(), "Button_coral");
    EXPECT_EQ(button->GetImage()->color, Color::White());
}

// The default "#808080FF" of both looks draws the picture as it is, and the shops' "#606060FF" darkens the grey picture
// to three quarters of its shade.
TEST_F(ButtonsTest, AGreyedButtonIsDrawnInTheShadeOfItsColour) {
    const Rect rect = ScreenRect(*Part("buy"));
    // Left of the label, on the button's picture alone.
    const Vec2 onPicture{rect.x + 14, rect.Center().y};
    const auto seen = [this, onPicture] {
        host.Step();
        const Bitmap screen = host.Screenshot();
        // Screen positions count y from the bottom and the rows of the bitmap count from the top,
        // so y is turned over.
        return screen.At(RoundToInt(onPicture.x), screen.height - 1 - RoundToInt(onPicture.y));
    };
    const auto look = Part("buy")->Get<ButtonStateDisplay>();

    button->SetEnabled(false);
    const Pixel asDrawn = seen();
    // On a nearly black pixel the tolerance of 2 would hide a wrong shade, so the comparison below
    // needs a bright one.
    ASSERT_GT(asDrawn.r, 100);
    EXPECT_EQ(button->GetImage()->color, Color::White());

    button->SetEnabled(true);
    look->Setup(ButtonStateDisplay::SetupParameter::ForShortage());
    button->SetEnabled(false);
    const Pixel shortage = seen();
    // Multiplying first matters in whole numbers: 160 * 0x60 / 0x80 is 120, while 0x60 / 0x80
    // alone would be 0.
    EXPECT_NEAR(shortage.r, asDrawn.r * 0x60 / 0x80, 2);
    EXPECT_NEAR(shortage.g, asDrawn.g * 0x60 / 0x80, 2);

    button->SetEnabled(true);
    EXPECT_EQ(button->GetImage()->color, Color::White());
}

TEST_F(ButtonsTest, ASwitchedOffButtonStopsItsAnimator) {
    // The animator joins after the window was built, so a list of animators gathered at that time
    // would miss it.
    const auto animator = Part("buy")->Add<Animator>();
    button->SetEnabled(false);
    EXPECT_FALSE(animator->IsEnabled());
    button->SetEnabled(true);
    EXPECT_TRUE(animator->IsEnabled());
}

TEST_F(ButtonsTest, TheCounterStepsWithinItsBounds) {
    counter->Initialize(5, 1);
    Tap("sub");
    EXPECT_EQ(counter->Number(), 1);
    // Four taps lead from 1 to 5, and the other two must change nothing.
    for (int tap = 0; tap < 6; ++tap)
        Tap("add");
    EXPECT_EQ(counter->Number(), 5);
    EXPECT_FALSE(Part("add")->Get<MultiButton>()->interactable);
}

TEST_F(ButtonsTest, TheCounterRepeatsEverFasterWhileHeld) {
    counter->Initialize(100, 0);
    Press("add");
    // The count is near 10 after these frames, while the last 30 frames measured below add about
    // 20, so the pace has to rise during the hold.
    host.Step(9 + 30);
    EXPECT_NEAR(counter->Number(), 10, 1);
    host.Step(30);
    const int afterTwoSeconds = counter->Number();
    host.Step(30);
    EXPECT_NEAR(counter->Number() - afterTwoSeconds, 20, 1);

    Release();
    const int released = counter->Number();
    host.Step(30);
    EXPECT_EQ(counter->Number(), released);

    Press("add");
    // These frames are more than the rest of the way takes, so the count has to stop at 100 by
    // itself.
    host.Step(200);
    EXPECT_EQ(counter->Number(), 100);
}

TEST_F(ButtonsTest, GesturesReachTheTriggersAboveThePressedObject) {
    InstantiateTemplate("TouchLayer");
    std::vector<int> flicks;
    int longPresses = 0;
    const auto trigger = window->Add<UICustomTouchInputEventTrigger>();
    trigger->onLongPress.Add(trigger, [&](PointerEvent) { ++longPresses; });
    trigger->onFlick.Add(trigger, [&](FlickEventData flick) { flicks.push_back(std::lround(flick.Radian)); });

    Press("buy");
    EXPECT_EQ(FindComponents<UITouchEffect>().size(), 1u);
    host.Step(70);
    EXPECT_TRUE(FindComponents<UITouchEffect>().empty());
    // The slide upwards makes one flick at 90 degrees. The two slides to the left, 330 together,
    // make one at 180 and not two. Radian holds degrees here.
    Slide({0, 330});
    Slide({-200, 0});
    Slide({-130, 0});
    Release();
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(flicks, (std::vector{90, 180}));

    // This trigger sits on the button, between the finger and the trigger of the window. With
    // m_IsSendEventParent off the long press goes no further, so the window's count stays at 1.
    Part("buy")->Add<UICustomTouchInputEventTrigger>()->m_IsSendEventParent = false;
    Press("buy");
    host.Step(70);
    EXPECT_EQ(longPresses, 1);
}

// Nothing recognises a pinch yet, but a recogniser hands it on through the same dispatch as the other gestures.
TEST_F(ButtonsTest, APinchReachesItsTriggerThroughTheDispatch) {
    const auto trigger = window->Add<UICustomTouchInputEventTrigger>();
    std::string heard;
    trigger->onPincheStart.Add(trigger, [&](PincheEventData) { heard += "start "; });
    trigger->onPinche.Add(trigger, [&](PincheEventData pinch) { heard += std::to_string(pinch.CurrentDistance); });
    trigger->onPincheEnd.Add(trigger, [&](PincheEventData) { heard += " end"; });

    // The first two points lie 5 apart and give StartDistance; the last two lie 10 apart and give
    // CurrentDistance, which std::to_string writes with six decimals.
    const PincheEventData pinch({0, 0}, {3, 4}, {0, 0}, {6, 8});
    MenuCustomEvents::PincheStartEventHandler()(*trigger, pinch);
    MenuCustomEvents::PincheEventHandler()(*trigger, pinch);
    MenuCustomEvents::PincheEndEventHandler()(*trigger, pinch);
    EXPECT_EQ(heard, "start 10.000000 end");
    EXPECT_FLOAT_EQ(pinch.StartDistance, 5);
}

} // namespace
