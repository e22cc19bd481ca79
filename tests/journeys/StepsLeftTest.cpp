/*
 * Opens the balloon of the steps left by hand and checks that its digit pictures follow the count
 * while it stands, through one digit, two digits and none, and that it closes at zero.
 */
#include "board/pieces/LeftStepDialog.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/BoardJourney.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

/// The balloon over the player's head counts the steps left in digit pictures, one for a count below 10, two from 10.
class StepsLeftJourney : public BoardJourney {
protected:
    void SetUp() override { StartTurns(); }

    void OpenBalloon() {
        // The balloon asks for the count through a callback that shares ownership of m_Steps, so a
        // test changes the number by writing to it, and the number outlives whichever of the two
        // goes first.
        const LeftStepDialog::OpenParameter source{
            .TargetPos2DCallback = [] { return Vec3(Rig::ScreenMiddle(), 0); },
            .LeftStepCallback = Callback<int()>::Unowned([steps = m_Steps] { return *steps; }),
        };
        MenuDialogManager::Instance()->OpenDialog(MenuDialogId::LeftStep, {}, DialogParameter::With(source), false);
        Step(3);
    }

    /// The sprites of the shown digits, from left to right.
    static std::vector<std::string> ShownDigits() {
        std::vector<std::string> names;
        // A single digit has a place of its own between the tens and the ones, so this order reads
        // from left to right: 12 gives Num01_01, then Num01_02.
        for (const char* place : {"tens", "digit", "ones"}) {
            for (const Ref<Object>& digit : FindAll("MenuDialogLeftStep/balloon/" + std::string(place))) {
                const auto& sprite = digit->Get<Image>()->sprite;
                names.push_back(sprite ? sprite->Name() : "none");
            }
        }
        return names;
    }

    std::shared_ptr<int> m_Steps = std::make_shared<int>(7);
};

TEST_F(StepsLeftJourney, OneOrTwoDigitsFollowTheCount) {
    OpenBalloon();
    Look("StepsLeft");
    EXPECT_THAT(ShownDigits(), testing::ElementsAre("Num01_07"));

    *m_Steps = 12;
    Step(2);
    Look("StepsLeftTwoDigits");
    EXPECT_THAT(ShownDigits(), testing::ElementsAre("Num01_01", "Num01_02"));

    *m_Steps = 10;
    Step(2);
    EXPECT_THAT(ShownDigits(), testing::ElementsAre("Num01_01", "Num01_00"));

    *m_Steps = 0;
    Step(2);
    EXPECT_TRUE(ShownDigits().empty());
    WaitForNoDialog();
}

} // namespace
