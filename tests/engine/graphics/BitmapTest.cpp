#include "engine/graphics/Texture.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Bitmap, SurvivesPngAndRefusesWhatIsDamagedOrHuge) {
    Bitmap bitmap(3, 2, {10, 20, 30, 40});
    bitmap.Set(2, 0, {200, 0, 100, 0});
    const std::string file = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(file).value().pixels, bitmap.pixels);

    EXPECT_FALSE(Bitmap::Decode(""));
    EXPECT_FALSE(Bitmap::Decode("<html>Not found</html>"));
    EXPECT_FALSE(Bitmap::Decode(file.substr(0, 40)));
    EXPECT_FALSE(Bitmap::Decode(Bitmap(9000, 1).EncodePng()));
}

TEST(Bitmap, SamplesBetweenPixelCentresAndHoldsTheEdges) {
    Bitmap bitmap(2, 1, {0, 0, 0, 255});
    bitmap.Set(1, 0, WhitePixel);
    for (const auto& [u, red] : {std::pair{0.0f, 0.0f}, {0.25f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}})
        EXPECT_FLOAT_EQ(bitmap.Sample({u, 0.5f}).r, red) << u;
}

TEST(Texture, DecodesOnceOnDemandAndIsTransparentWhenThatFails) {
    int decodings = 0;
    const Texture texture(4, 2, [&] {
        ++decodings;
        return std::optional(Bitmap(1, 1, WhitePixel));
    });
    EXPECT_EQ(decodings, 0);
    EXPECT_EQ(texture.Pixels().width, 4);
    EXPECT_EQ(texture.Pixels().At(3, 1), Pixel{});
    EXPECT_EQ(decodings, 1);
}
