/*
 * Throws real dice in a host scene and checks where they stop, the face they show and how high
 * they fly. ThrowDie does the whole run: it makes the die, sets its path, steps frames until the
 * die reports its value and returns what was seen, so that the tests only compare numbers.
 */
#include "board/turn/dice/DiceController.h"

#include "engine/scene/Template.h"
#include "tests/support/Journey.h"

namespace {

// Offsets from the starting point: a start at x = 1 and a last end of -12 rest the die at x = -11.
constexpr DiceController::RollPositions Ends = {Vec3(-3, 2, 0), Vec3(-6, 4, 0), Vec3(-12, 9, 0)};
constexpr DiceController::GroundRotations Poses = {Vec3(315, 0, 0), Vec3(90, 0, 0), Vec3(315, 175, 180),
                                                   Vec3(0, 175, 180)};
constexpr DiceController::SegmentValues Times = {0.4f, 0.4f, 0.5f};

/// One real die, thrown on its own.
class DiceControllerTest : public Journey {
protected:
    void SetUp() override { StartHost(); }

    /// The angles that the engine gives back for those that it was given.
    static Vec3 AsStored(Vec3 degrees) {
        // One rotation can be written as several triples of angles, so an expected triple goes
        // through an object too before it is compared.
        const Ref<Object> probe = Object::Create("Probe");
        probe->SetLocalEulerAngles(degrees);
        return probe->LocalEulerAngles();
    }

    struct Throw {
        int landed = 0;
        /// In the first arc.
        float highest = -1000;
        float seconds = 0;
        Vec3 restingPoint{0};
        Vec3 faceAngles{0};
    };

    Throw ThrowDie(int value, float extraHeight, float moveScale) {
        const Ref<DiceController> die = InstantiateTemplate("Die")->Get<DiceController>();
        die->SeRotateParam(Ends, Poses, Times, {extraHeight, 0, 0});
        die->CreateDiceModel(0, value, Vec3(1, 0, 0), moveScale, 0);
        Throw seen;
        die->OnShot({die, [&seen](int landed) { seen.landed = landed; }});
        // Zero means still in the air, so a thrown value must not be 0; five seconds end the wait
        // if nothing lands.
        while (seen.landed == 0 && seen.seconds < 5) {
            if (seen.seconds < Times[0]) seen.highest = std::max(seen.highest, die->GetObject().LocalPosition().y);
            Step();
            seen.seconds += 1 / 30.0f;
        }
        seen.restingPoint = die->GetObject().LocalPosition();
        seen.faceAngles = die->diceObject()->LocalEulerAngles();
        return seen;
    }
};

TEST_F(DiceControllerTest, ADieLandsOnTheEndOfItsPathShowingItsValue) {
    const Throw full = ThrowDie(3, 0, 0);
    EXPECT_EQ(full.landed, 3);
    // The segments take 1.3 seconds together, and the margin admits 1.3 to 1.7.
    EXPECT_NEAR(full.seconds, 0.4f + 0.4f + 0.5f + 0.2f, 0.2f);
    EXPECT_NEAR(full.restingPoint.x, 1 - 12, 0.01f);
    EXPECT_NEAR(full.restingPoint.y, 9, 0.01f);
    EXPECT_LT(glm::distance(full.faceAngles, AsStored({0, 270, 0})), 0.01f);

    const Throw shortened = ThrowDie(7, 0, 0.5f);
    EXPECT_EQ(shortened.landed, 7);
    EXPECT_NEAR(shortened.restingPoint.x, 1 - 6, 0.01f);
    EXPECT_LT(glm::distance(shortened.faceAngles, AsStored({90, 180, 0})), 0.01f);
}

TEST_F(DiceControllerTest, AnExtraBoundHeightLiftsTheArcAndNotTheLanding) {
    const Throw flat = ThrowDie(1, 0, 0);
    const Throw high = ThrowDie(1, 3, 0);
    // The peak is sampled once a frame, hence the wide tolerance.
    EXPECT_NEAR(high.highest - flat.highest, 3, 0.3f);
    EXPECT_NEAR(high.restingPoint.y, flat.restingPoint.y, 0.01f);
}

} // namespace
