/*
 * Checks the packing of pictures into an atlas, in a fixed grid and tightly, and the pixel
 * operations used on the way. Entries are packed by pointer and receive their place in their own
 * rect, which the tests read back afterwards. Pictures are filled with one opaque red, so counting
 * pixels in the result shows gaps, overlaps and padding.
 */
#include "foundation/qmlib/texture/TexturePackerHeuristic.h"
#include "foundation/qmlib/texture/TextureUtility.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace QMLib;
using Policy = TexturePacker::PackingPolicy;

constexpr Pixel Red{255, 0, 0, 255};
// The same colour with no alpha: what padding and colour spreading leave around a picture.
constexpr Pixel UnseenRed{255, 0, 0, 0};

TextureEntry Entry(int width, int height, TexturePadding padding = {}) {
    return {std::make_shared<Texture>(width, height, Red), padding};
}

TEST(TexturePackerTest, AGridCentresEachPictureInItsCell) {
    TextureEntry first = Entry(64, 64);
    TextureEntry second = Entry(30, 50);
    TextureEntry tooLong = Entry(70, 40);
    TexturePackerGrid grid(256, 256, Policy::Rotation, 4, 4);
    EXPECT_FALSE(grid.Pack({&first, &second, &tooLong}));
    // Cells are 256 / 4 = 64 wide, so the second starts at x 64 and is centred at 64 + (64 - 30) /
    // 2 = 81 and (64 - 50) / 2 = 7. The third is 70 long and fits a cell in neither direction;
    // Pack then fails, yet the others keep their places.
    EXPECT_EQ(second.rect, (TextureRect{81, 7, 30, 50}));
    EXPECT_EQ(grid.GetSpriteRect(second), (TextureRect{64, 0, 64, 64}));
    EXPECT_EQ(grid.Item(2), nullptr);
}

TEST(TexturePackerTest, ATightPackTurnsPicturesOnlyWhenAllowedAndNeverOverlaps) {
    TextureEntry tall = Entry(32, 64);
    TextureEntry left = Entry(40, 16);
    TextureEntry right = Entry(24, 16);
    // At 64 high, the tall picture cannot stand in an atlas 48 high.
    EXPECT_FALSE(TexturePackerHeuristic(64, 48, Policy::DontRotate).Pack({&left, &tall, &right}));

    TexturePackerHeuristic packer(64, 48, Policy::Rotation);
    ASSERT_TRUE(packer.Pack({&left, &tall, &right}));
    EXPECT_TRUE(tall.rotated());
    // The three areas, 2048 + 640 + 384, add up to exactly 64 * 48, so a single overlap would
    // leave a pixel that is not red.
    EXPECT_EQ(std::ranges::count(packer.CreateAtlas()->Pixels().pixels, Red), 64 * 48);
}

TEST(TexturePackerTest, ATrimmedPictureIsDrawnInsideItsPadding) {
    const auto texture = std::make_shared<Texture>(8, 8);
    texture->SetPixel(7, 7, Red);
    TextureEntry entry(texture, {TexturePadding::Method::ExtendRGB, 2});
    entry.Trim(false);
    // One visible pixel remains, with 2 pixels of padding on each side: 2 + 1 + 2 = 5.
    EXPECT_EQ(entry.rect, (TextureRect{0, 0, 5, 5}));

    Bitmap atlas(5, 5);
    entry.Draw(atlas, false);
    EXPECT_EQ(atlas.At(2, 2), Red);
    EXPECT_EQ(std::ranges::count(atlas.pixels, UnseenRed), 24);
}

TEST(TextureUtilityTest, ColoursSpreadScaleAndMask) {
    Bitmap dot(10, 10);
    dot.Set(5, 5, Red);
    const Bitmap spread = TextureUtility::ExtendColor(dot, 1);
    // One round of spreading reaches the four direct neighbours but not the diagonal ones, and
    // leaves alpha at zero.
    EXPECT_EQ(spread.At(4, 5), UnseenRed);
    EXPECT_EQ(spread.At(4, 4), Pixel());

    EXPECT_FALSE(TextureUtility::Bilinear(Bitmap(4, 4), 0.25f));
    EXPECT_EQ(TextureUtility::Bilinear(Bitmap(4, 4, Red), 0.5f)->pixels, std::vector(4, Red));
    // The mask is stretched to the picture's size, and its red channel, not its alpha, becomes the
    // alpha.
    EXPECT_EQ(TextureUtility::CombineAlphaMask(Bitmap(2, 2, Red), Bitmap(1, 1, {77, 0, 0, 255})).At(1, 1).a, 77);
}

} // namespace
