#include "engine/graphics/TexturePicture.h"

#include "engine/graphics/DecodingPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace engine;

namespace {

constexpr int Side = 8;

/// A picture whose decoding takes a while, so that workers and the main thread meet in the middle of it.
struct SlowPicture {
    explicit SlowPicture(int number) : pixel{static_cast<std::uint8_t>(number), 200, 100, 128} {
        picture = std::make_shared<TexturePicture>(Side, Side, [this] {
            ++decodings;
            std::this_thread::sleep_for(std::chrono::microseconds(200 * (pixel.r % 4)));
            return std::optional(Bitmap(Side, Side, pixel));
        });
    }

    Pixel pixel;
    std::atomic<int> decodings = 0;
    std::shared_ptr<TexturePicture> picture;
};

} // namespace

// Whether the upload comes before the worker, while it decodes or after it, the picture is decoded once and comes
// out multiplied by alpha once.
TEST(TexturePicture, IsDecodedOnceWhereverTheUploadMeetsTheWorker) {
    DecodingPool pool(3);
    std::vector<std::unique_ptr<SlowPicture>> pictures;
    for (int number = 0; number < 40; ++number) {
        pictures.push_back(std::make_unique<SlowPicture>(number));
        pool.Queue(pictures.back()->picture);
    }
    for (const auto& slow : pictures) {
        std::vector<Pixel> expected(Side * Side, slow->pixel);
        PremultiplyAlpha(expected);
        EXPECT_EQ(slow->picture->TakeForUpload().pixels, expected);
    }
    pool.Finish();
    for (const auto& slow : pictures)
        EXPECT_EQ(slow->decodings, 1) << int(slow->pixel.r);

    // A later upload, as after the device has let its copy go, decodes anew.
    pictures.front()->picture->TakeForUpload();
    EXPECT_EQ(pictures.front()->decodings, 2);
}

TEST(TexturePicture, OutlivesItsTextureInTheQueueAndReportsADamagedPictureAtItsUpload) {
    DecodingPool pool(2);
    std::atomic<int> decodings = 0;
    for (int picture = 0; picture < 20; ++picture) {
        pool.Queue(std::make_shared<TexturePicture>(Side, Side, [&] {
            ++decodings;
            return std::optional(Bitmap(Side, Side, WhitePixel));
        }));
    }
    pool.Finish();
    EXPECT_EQ(decodings, 20);

    const auto damaged = std::make_shared<TexturePicture>(Side, Side, [] { return std::optional(Bitmap(1, 1)); });
    pool.Queue(damaged);
    pool.Finish();
    const Bitmap uploaded = damaged->TakeForUpload();
    EXPECT_EQ(uploaded.width, Side);
    EXPECT_EQ(uploaded.At(Side - 1, Side - 1), Pixel{});
}

TEST(TexturePicture, LetsGoOfWhatWaitsTooLongAndDecodesItAgainForItsUpload) {
    DecodingPool pool(1);
    SlowPicture slow(7);
    EXPECT_TRUE(slow.picture->StartsQueueing());
    pool.Queue(slow.picture);
    pool.Finish();
    pool.ForgetWaitingLongerThan(std::chrono::hours(1));
    EXPECT_TRUE(slow.picture->ForgetIfWaitingSince(std::chrono::steady_clock::time_point()));
    EXPECT_FALSE(slow.picture->StartsQueueing());

    pool.ForgetWaitingLongerThan({});
    EXPECT_FALSE(slow.picture->ForgetIfWaitingSince(std::chrono::steady_clock::time_point()));
    EXPECT_TRUE(slow.picture->StartsQueueing());
    EXPECT_EQ(slow.picture->TakeForUpload().At(0, 0).g, 200 * 128 / 255);
    EXPECT_EQ(slow.decodings, 2);
}

TEST(TexturePicture, ThePoolIsIdleOnlyOnceEveryQueuedPictureIsDecoded) {
    DecodingPool pool(1);
    EXPECT_TRUE(pool.IsIdle());
    std::atomic<bool> isReleased = false;
    const auto held = std::make_shared<TexturePicture>(Side, Side, [&] {
        while (!isReleased)
            std::this_thread::yield();
        return std::optional(Bitmap(Side, Side, WhitePixel));
    });
    SlowPicture queuedBehind(3);
    pool.Queue(held);
    pool.Queue(queuedBehind.picture);
    EXPECT_FALSE(pool.IsIdle());

    isReleased = true;
    pool.Finish();
    EXPECT_TRUE(pool.IsIdle());
    EXPECT_EQ(queuedBehind.decodings, 1);
}
