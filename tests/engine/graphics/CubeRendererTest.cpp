/*
 * Draws dice in perspective and compares the screen with stored pictures, allowing for small
 * differences in shading. AddDie builds a die with six differently coloured faces, the tests turn
 * or place it, and ExpectAsReference takes the screenshot, loads the picture of the given name and
 * counts the pixels that differ. One test covers a single die hiding its own far sides, the other
 * a die hiding another die.
 */
#include "engine/graphics/CubeRenderer.h"

#include "engine/graphics/PngReading.h"
#include "tests/engine/graphics/DrawingTest.h"

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

/// The pictures of these dice as they were drawn while a depth buffer hid their far sides.
const std::filesystem::path References = std::filesystem::path(PURREL_TESTS_FOLDER) / "engine/graphics/dice";

struct Placing {
    Vec3 position;
    Vec3 angles;
};

// A file that can't be opened gives an empty string.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

/// Pixels that differ by more than the rounding of the shading.
int DifferingPixels(const Bitmap& seen, const Bitmap& expected) {
    // The tolerance holds for each channel by itself, and alpha is left out: red 100 against 102
    // is near, 100 against 103 is not.
    constexpr int Tolerance = 2;
    int count = 0;
    // The size is taken from `seen`, so `expected` must be at least as large.
    for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) {
            const Pixel a = seen.At(x, y);
            const Pixel b = expected.At(x, y);
            const bool isNear = std::abs(a.r - b.r) <= Tolerance && std::abs(a.g - b.g) <= Tolerance &&
                                std::abs(a.b - b.b) <= Tolerance;
            if (!isNear) ++count;
        }
    }
    return count;
}

class DiceTest : public DrawingTest {
protected:
    // The base class has already made the camera when this runs. Perspective matters here, because
    // it decides which sides of a turned die face the viewer.
    DiceTest() {
        camera->orthographic = false;
        camera->clears = true;
    }

    /// Each face has a colour of its own, so that a face seen through another shows.
    Ref<CubeRenderer> AddDie(const Placing& placing) const {
        const auto die = AddAt<CubeRenderer>(placing.position);
        die->GetObject().SetLocalEulerAngles(placing.angles);
        die->size = 6;
        const auto face = [](Pixel color) { return SpriteOf(std::make_shared<Texture>(1, 1, color)); };
        die->front = face(Red);
        die->back = face({255, 255, 0, 255});
        die->left = face(Green);
        die->right = face({0, 255, 255, 255});
        die->top = face(Blue);
        die->bottom = face({255, 0, 255, 255});
        return die;
    }

    void ExpectAsReference(const std::string& name) {
        const Bitmap seen = host->Screenshot();
        const auto expected = ReadPng(ReadWhole(References / (name + ".png")));
        // The assertion leaves this function when the picture is missing or unreadable, so the
        // next line has a bitmap to compare with.
        ASSERT_TRUE(expected) << name;
        EXPECT_EQ(DifferingPixels(seen, *expected), 0) << name;
    }
};

} // namespace

TEST_F(DiceTest, ADieTurnedAnyWayShowsOnlyItsNearSides) {
    // The position in this list is part of the file name, turn-0 to turn-4, so the order must
    // match the stored pictures.
    const std::vector<Vec3> turns{{25, 35, 0}, {-40, 60, 15}, {70, -25, 40}, {160, 210, -35}, {-15, -130, 80}};
    const auto die = AddDie({});
    for (std::size_t turn = 0; turn < turns.size(); ++turn) {
        die->GetObject().SetLocalEulerAngles(turns[turn]);
        ExpectAsReference("turn-" + std::to_string(turn));
    }
}

// Whichever is made first, the nearer die covers the farther.
TEST_F(DiceTest, TheNearerOfTwoDiceCoversTheOther) {
    // The camera stands at z = −10, so the centres lie 14 and 9 units in front of it.
    const Placing farther{{-2.5f, -0.6f, 4}, {30, 20, 10}};
    const Placing nearer{{1.8f, 0.8f, -1}, {-20, 50, 30}};
    for (const bool isNearerFirst : {false, true}) {
        const auto first = AddDie(isNearerFirst ? nearer : farther);
        const auto second = AddDie(isNearerFirst ? farther : nearer);
        ExpectAsReference("overlapping");
        // Both dice must be gone before the next round, or its picture would show four.
        first->GetObject().DestroyNow();
        second->GetObject().DestroyNow();
    }
}
