/*
 * Taps the reachable buttons of the board, then those of its open menu, one at a time, and demands
 * after each that the roll button can be reached again. Both tests gather their buttons once, up
 * front, and end with a roll.
 */
#include "engine/ui/controls/Button.h"
#include "tests/support/BoardJourney.h"

namespace {

/// No button of the board may leave the player without a way back to the dice.
class EveryButtonJourney : public BoardJourney {
protected:
    static std::vector<Ref<Object>> ButtonsInReach() {
        std::vector<Ref<Object>> buttons;
        for (const auto& button : FindComponents<Button>()) {
            Object& object = button->GetObject();
            if (object.Name() != "roll" && ReachOf(object).point) buttons.emplace_back(object);
        }
        return buttons;
    }

    void TapAndGoBack(const Ref<Object>& button) {
        const auto point = ReachOf(*button).point;
        if (!point) return;
        TapAt(*point);
        Wait(2);
        // Back is pressed only while roll is out of reach, six times at most, so a tap that leaves
        // it reachable needs no press.
        for (int press = 0; press < 6 && !ReachOf("roll").point; ++press) {
            PressKey(Key::Back);
            Wait(2);
        }
        ASSERT_TRUE(ReachOf("roll").point) << "stuck after " << button->Path() << ": " << Situation();
    }
};

TEST_F(EveryButtonJourney, OfTheHud) {
    StartTurns();
    Wait(2);
    const auto buttons = ButtonsInReach();
    ASSERT_FALSE(buttons.empty());
    for (const Ref<Object>& button : buttons) {
        ASSERT_NO_FATAL_FAILURE(TapAndGoBack(button));
    }
    Roll();
}

TEST_F(EveryButtonJourney, OfTheMenu) {
    StartTurns();
    const auto openMenu = [this] {
        Tap("メニュー");
        Wait(1);
    };
    openMenu();
    const auto entries = ButtonsInReach();
    ASSERT_FALSE(entries.empty());
    for (const Ref<Object>& entry : entries) {
        // An entry out of reach would be skipped without a failure, so the menu is opened again
        // first.
        if (!ReachOf(*entry).point) openMenu();
        ASSERT_NO_FATAL_FAILURE(TapAndGoBack(entry));
    }
    Roll();
}

} // namespace
