#include "engine/graphics/Texture.h"

#include "engine/graphics/DecodingPool.h"
#include "engine/graphics/gpu/Gpu.h"
#include "tests/engine/graphics/DrawingTest.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <stdexcept>

using namespace engine;

namespace {

constexpr int Side = 4;

/// A row of each alpha, whose colours the device multiplies by it.
Bitmap SeeThroughPicture() {
    Bitmap picture(Side, Side);
    const std::array<std::uint8_t, Side> alphas = {255, 128, 1, 0};
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x)
            picture.Set(x, y, {200, static_cast<std::uint8_t>(60 * x), 50, alphas[y]});
    }
    return picture;
}

/// The columns of `picture` from `left` on, so many of them.
Bitmap Columns(const Bitmap& picture, int left, int count) {
    Bitmap columns(count, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < count; ++x)
            columns.Set(x, y, picture.At(left + x, y));
    }
    return columns;
}

/// A texture of the picture's PNG file, as the packs give them, that counts its decodings on whatever thread.
std::shared_ptr<Texture> StoredTexture(const Bitmap& picture, std::atomic<int>& decodings) {
    return std::make_shared<Texture>(Side, Side, [png = picture.EncodePng(), &decodings] {
        ++decodings;
        return Bitmap::Decode(png);
    });
}

/// Colours and alphas that change from each pixel to the next, so that every level differs from the one before.
Bitmap NoisePicture(int side) {
    Bitmap picture(side, side);
    std::uint32_t state = 12345;
    for (Pixel& pixel : picture.pixels) {
        state = state * 1664525 + 1013904223;
        pixel = {static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
                 static_cast<std::uint8_t>(state >> 8), static_cast<std::uint8_t>(128 + (state >> 25))};
    }
    return picture;
}

/// The largest difference of one channel.
int Difference(Pixel left, Pixel right) {
    return std::max({std::abs(left.r - right.r), std::abs(left.g - right.g), std::abs(left.b - right.b),
                     std::abs(left.a - right.a)});
}

/// The whole texture at so many of its pixels to a unit, as it is filtered.
AssetPtr<Sprite> SpriteAt(const std::shared_ptr<Texture>& texture, float pixelsPerUnit) {
    return std::make_shared<Sprite>("", texture, SpriteLayout{.size = texture->Size(), .pixelsPerUnit = pixelsPerUnit});
}

} // namespace

class TextureTest : public DrawingTest {
protected:
    /// A host that draws only for its screenshots leaves each picture to its first drawing; these tests draw as a
    /// window does.
    TextureTest() { Texture::SetDecodingAhead(true); }

    void Show(const std::shared_ptr<Texture>& texture, Vec2 place) {
        AddAt<SpriteRenderer>(Vec3(place, 0))->sprite = SpriteOf(texture);
    }

    /// The screen's pixels at the texel centres of a sprite in the middle of `place`.
    static std::vector<Pixel> SeenAt(const Bitmap& screen, Vec2 place) {
        std::vector<Pixel> seen;
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x)
                seen.push_back(PixelAt(screen, place + Vec2(x - 1.5f, 1.5f - y)));
        }
        return seen;
    }

    const Bitmap picture = SeeThroughPicture();
    std::atomic<int> decodings = 0;
};

TEST_F(TextureTest, DrawsTheSameWhetherDecodedAheadAtItsFirstDrawingOrHeldAsItsOwn) {
    const auto ahead = StoredTexture(picture, decodings);
    std::atomic<int> lateDecodings = 0;
    ahead->DecodeAhead();
    DecodingPool::Shared().Finish();
    EXPECT_EQ(decodings, 1);
    Show(ahead, {-5, 0});
    Show(StoredTexture(picture, lateDecodings), {0, 0});
    Show(std::make_shared<Texture>(picture), {5, 0});

    const Bitmap screen = host->Screenshot();
    const std::vector<Pixel> held = SeenAt(screen, {5, 0});
    EXPECT_EQ(SeenAt(screen, {-5, 0}), held);
    EXPECT_EQ(SeenAt(screen, {0, 0}), held);
    EXPECT_EQ(held[Side], (Pixel{100, 0, 25, 255}));
    EXPECT_EQ(decodings, 1);
    EXPECT_EQ(lateDecodings, 1);
}

TEST_F(TextureTest, SentAheadToTheDeviceItIsSentOnceAndDrawsAsAtItsFirstDrawing) {
    Show(std::make_shared<Texture>(picture), {5, 0});
    host->Screenshot();
    const auto ahead = StoredTexture(picture, decodings);
    // As it will be drawn: the filter chooses the levels that are sent.
    ahead->filter = TextureFilter::Point;
    Gpu& gpu = *Gpu::Current();
    const std::int64_t before = gpu.TextureBytes();

    EXPECT_TRUE(ahead->UploadAhead());
    EXPECT_GT(gpu.TextureBytes(), before);
    EXPECT_FALSE(ahead->HoldsPixels());
    EXPECT_FALSE(ahead->UploadAhead());
    Show(ahead, {-5, 0});
    const Bitmap screen = host->Screenshot();
    EXPECT_EQ(SeenAt(screen, {-5, 0}), SeenAt(screen, {5, 0}));
    EXPECT_EQ(decodings, 1);
}

// A page of a few megabytes is sent in parts, ahead one at each call or all at its first drawing, each part's memory
// let go once it is sent, and its parts meet where the rows of each part end.
TEST_F(TextureTest, ALargePictureIsSentInPartsAheadOrAtItsFirstDrawingAndDrawsAsAWholeOne) {
    static constexpr int Large = 1024;
    Bitmap rows(Large, Large);
    for (int y = 0; y < Large; ++y) {
        for (int x = 0; x < Large; ++x)
            rows.Set(x, y, {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(y >> 2), 90, 255});
    }
    std::atomic<int> largeDecodings = 0;
    const auto stored = [png = rows.EncodePng(), &largeDecodings] {
        return std::make_shared<Texture>(Large, Large, [png, &largeDecodings] {
            ++largeDecodings;
            return Bitmap::Decode(png);
        });
    };
    const auto whole = std::make_shared<Texture>(rows);
    const auto ahead = stored();
    const auto firstDrawn = stored();
    for (const auto& texture : {whole, ahead, firstDrawn})
        texture->filter = TextureFilter::Point;

    host->StartGraphics();
    int parts = 0;
    while (ahead->UploadAhead())
        ++parts;
    EXPECT_GT(parts, 1);
    EXPECT_FALSE(ahead->UploadAhead());

    // Each shown on the whole screen in turn, at one texel to a unit, around the rows where the parts meet.
    const Ref<SpriteRenderer> shown = AddAt<SpriteRenderer>({0, 0, 0});
    shown->sprite = SpriteAt(whole, 10);
    const Bitmap wholeSeen = host->Screenshot();
    for (const auto& texture : {ahead, firstDrawn}) {
        shown->sprite = SpriteAt(texture, 10);
        EXPECT_EQ(host->Screenshot().pixels, wholeSeen.pixels);
    }
    EXPECT_EQ(largeDecodings, 2);
}

TEST_F(TextureTest, LetsItsPixelsGoOnceUploadedAndDecodesThemAgainForAChange) {
    const auto texture = StoredTexture(picture, decodings);
    Show(texture, {0, 0});
    const std::vector<Pixel> before = SeenAt(host->Screenshot(), {0, 0});
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_EQ(texture->Pixels().pixels, picture.pixels);
    EXPECT_EQ(decodings, 2);

    texture->SetPixel(0, 0, Red);
    std::vector<Pixel> after = SeenAt(host->Screenshot(), {0, 0});
    EXPECT_EQ(after.front(), Red);
    after.front() = before.front();
    EXPECT_EQ(after, before);
    EXPECT_TRUE(texture->HoldsPixels());
    EXPECT_EQ(decodings, 2);
}

TEST_F(TextureTest, ANewSceneKeepsOnlyWhatItDrawsAndWhatIsDrawnInto) {
    const auto texture = StoredTexture(picture, decodings);
    Show(texture, {0, 0});
    const std::vector<Pixel> before = SeenAt(host->Screenshot(), {0, 0});
    Gpu& gpu = *Gpu::Current();
    const std::int64_t withTexture = gpu.TextureBytes();

    gpu.FreeUnusedTextures(1, World::Current().FrameClock().unscaledNow);
    EXPECT_LT(gpu.TextureBytes(), withTexture);
    EXPECT_EQ(gpu.TextureBytes(), ScreenWidth * ScreenHeight * 4);
    EXPECT_EQ(SeenAt(host->Screenshot(), {0, 0}), before);
    EXPECT_EQ(decodings, 2);
}

// What is on the screen stays whatever the budget; a picture that is held but hidden goes once it has been undrawn for
// a while, and comes back as it was when it is drawn again.
TEST_F(TextureTest, BeyondTheBudgetTheDeviceLetsGoOfWhatHasNotBeenDrawnForAWhile) {
    const auto hiddenTexture = StoredTexture(picture, decodings);
    const Ref<SpriteRenderer> hidden = AddAt<SpriteRenderer>({-5, 0, 0});
    hidden->sprite = SpriteOf(hiddenTexture);
    Show(StoredTexture(picture, decodings), {5, 0});
    const std::vector<Pixel> before = SeenAt(host->Screenshot(), {-5, 0});
    Gpu& gpu = *Gpu::Current();
    gpu.SetTextureBudget(0);
    const std::int64_t withBoth = gpu.TextureBytes();
    const auto framesOf = [](float seconds) { return RoundToInt(seconds / HeadlessHost::FrameSeconds); };

    hidden->GetObject().SetActive(false);
    host->Step(framesOf(5));
    host->Screenshot();
    EXPECT_EQ(gpu.TextureBytes(), withBoth);
    host->Step(framesOf(6));
    host->Screenshot();
    EXPECT_EQ(gpu.TextureBytes(), withBoth - Side * Side * 4);

    hidden->GetObject().SetActive(true);
    EXPECT_EQ(SeenAt(host->Screenshot(), {-5, 0}), before);
    EXPECT_EQ(gpu.TextureBytes(), withBoth);
    EXPECT_EQ(decodings, 3);
}

TEST_F(TextureTest, IsLeftToItsFirstDrawingByAHostThatDrawsOnlyNowAndThen) {
    host->SetDrawingEveryFrame(false);
    const auto texture = StoredTexture(picture, decodings);
    texture->DecodeAhead();
    DecodingPool::Shared().Finish();
    EXPECT_EQ(decodings, 0);

    Show(texture, {0, 0});
    EXPECT_EQ(SeenAt(host->Screenshot(), {0, 0})[Side], (Pixel{100, 0, 25, 255}));
    EXPECT_EQ(decodings, 1);
}

TEST_F(TextureTest, APatchedTextureDrawsAsTheWholePictureWouldAndKeepsItOnTheDeviceAlone) {
    const auto patched = Texture::Patched(Side, Side);
    Show(patched, {-5, 0});
    Show(std::make_shared<Texture>(picture), {5, 0});
    const std::int64_t heldBefore = Texture::HeldPixelBytes();
    patched->SetPixels(0, 0, Columns(picture, 0, 2));
    EXPECT_GT(Texture::HeldPixelBytes(), heldBefore);

    Bitmap screen = host->Screenshot();
    const std::vector<Pixel> whole = SeenAt(screen, {5, 0});
    std::vector<Pixel> halfWay = whole;
    for (int y = 0; y < Side; ++y)
        halfWay[2 + Side * y] = halfWay[3 + Side * y] = Black;
    EXPECT_EQ(SeenAt(screen, {-5, 0}), halfWay);
    EXPECT_EQ(Texture::HeldPixelBytes(), heldBefore);
    EXPECT_FALSE(patched->HoldsPixels());
    EXPECT_THROW(patched->Pixels(), std::logic_error);

    // The patch reaches one column past the edge, which is cut off, and a new scene keeps what the device holds.
    patched->SetPixels(2, 0, Columns(picture, 2, 3));
    Gpu::Current()->FreeUnusedTextures(1, World::Current().FrameClock().unscaledNow);
    screen = host->Screenshot();
    EXPECT_EQ(SeenAt(screen, {-5, 0}), whole);
    EXPECT_EQ(Texture::HeldPixelBytes(), heldBefore);
}

// The levels that a worker makes beside the decoding are those that the device would make, to the rounding.
TEST_F(TextureTest, AMipmappedPictureDrawsAsTheDevicesOwnLevelsWouldAtFullSizeAndAQuarter) {
    const Bitmap noise = NoisePicture(64);
    const auto ahead =
        std::make_shared<Texture>(noise.width, noise.height, [png = noise.EncodePng()] { return Bitmap::Decode(png); });
    const auto held = std::make_shared<Texture>(noise);
    ahead->filter = held->filter = TextureFilter::Mipmapped;
    ahead->DecodeAhead();
    DecodingPool::Shared().Finish();

    const auto fullSize = AddAt<SpriteRenderer>({-3.5f, 0, 0});
    const auto quarter = AddAt<SpriteRenderer>({5, 0, 0});
    const auto show = [&](const std::shared_ptr<Texture>& texture) {
        fullSize->sprite = SpriteAt(texture, 10);
        quarter->sprite = SpriteAt(texture, 40);
        return host->Screenshot();
    };
    const Bitmap byWorker = show(ahead);
    const Bitmap byDevice = show(held);

    int largestDifference = 0;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(byWorker.At(x, y), byDevice.At(x, y)) << x << ", " << y;
        for (int x = 100; x < ScreenWidth; ++x)
            largestDifference = std::max(largestDifference, Difference(byWorker.At(x, y), byDevice.At(x, y)));
    }
    EXPECT_LE(largestDifference, 2);
    // The quarter shows the picture, not the black behind it.
    EXPECT_NE(byWorker.At(150, 50), Black);
}
