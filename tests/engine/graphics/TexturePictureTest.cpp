/*
 * Checks pictures that worker threads decode ahead of their upload to the graphics device. A
 * TexturePicture goes into a DecodingPool, a worker decodes it, multiplies it by alpha and makes
 * its smaller levels, and TakeForUpload hands the result over. If no result is waiting,
 * TakeForUpload decodes the picture itself. The tests count decodings to see that work is neither
 * done twice nor lost, and call Finish before they rely on what the workers did.
 */
#include "engine/graphics/TexturePicture.h"

#include "engine/graphics/DecodingPool.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

using namespace engine;

namespace {

constexpr int Side = 8;

/// A picture whose decoding takes a while, so that workers and the main thread meet in the middle of it.
struct SlowPicture {
    // The number is kept in red, so each picture can be told apart. The alpha of 128 makes
    // multiplying twice visible: green 200 becomes 100 once, but 50 the second time.
    explicit SlowPicture(int number) : pixel{static_cast<std::uint8_t>(number), 200, 100, 128} {
        // The decoder keeps `this`, so a SlowPicture must stay at its address and outlive its
        // decoding. This is why the test below holds them by unique_ptr in its growing vector.
        picture = std::make_shared<TexturePicture>(Side, Side, [this] {
            ++decodings;
            // Between 0 and 600 microseconds depending on the number, so that the uploads meet the
            // workers at different moments.
            std::this_thread::sleep_for(std::chrono::microseconds(200 * (pixel.r % 4)));
            return std::optional(Bitmap(Side, Side, pixel));
        });
    }

    Pixel pixel;
    std::atomic<int> decodings = 0;
    std::shared_ptr<TexturePicture> picture;
};

/// The mean of the 2 × 2 pixels of `larger` that the pixel (x, y) of its half covers, rounded.
Pixel MeanBelow(const Bitmap& larger, int x, int y) {
    std::array<int, 4> sums{};
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const Pixel pixel = larger.At(2 * x + dx, 2 * y + dy);
        sums[0] += pixel.r;
        sums[1] += pixel.g;
        sums[2] += pixel.b;
        sums[3] += pixel.a;
    }
    // Adding 2 before dividing by 4 rounds to the nearest: a sum of 7 gives 9 / 4 = 2, where 7 / 4
    // would give 1.
    const auto round = [](int sum) { return static_cast<std::uint8_t>((sum + 2) / 4); };
    return {round(sums[0]), round(sums[1]), round(sums[2]), round(sums[3])};
}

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
        EXPECT_EQ(slow->picture->TakeForUpload().front().pixels, expected);
    }
    // Workers may still be busy after the last upload. Waiting for them first lets the count
    // reveal a picture that was decoded a second time.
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
        // The queue holds the only reference, so the picture must be kept alive there until it is
        // decoded.
        pool.Queue(std::make_shared<TexturePicture>(Side, Side, [&] {
            ++decodings;
            return std::optional(Bitmap(Side, Side, WhitePixel));
        }));
    }
    pool.Finish();
    EXPECT_EQ(decodings, 20);

    // The decoder gives 1 × 1 where 8 × 8 was announced. The worker stays silent about it, and the
    // upload gets a transparent picture of the announced size.
    const auto damaged = std::make_shared<TexturePicture>(Side, Side, [] { return std::optional(Bitmap(1, 1)); });
    pool.Queue(damaged);
    pool.Finish();
    const Bitmap uploaded = damaged->TakeForUpload().front();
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
    // The picture was decoded later than this earliest point in time, so it is kept, and true
    // means that it still waits. While it does, it can't be queued again.
    EXPECT_TRUE(slow.picture->ForgetIfWaitingSince(std::chrono::steady_clock::time_point()));
    EXPECT_FALSE(slow.picture->StartsQueueing());

    // With a limit of zero any waiting is too long, so the decoded pixels are let go and the
    // picture may be queued once more.
    pool.ForgetWaitingLongerThan({});
    EXPECT_FALSE(slow.picture->ForgetIfWaitingSince(std::chrono::steady_clock::time_point()));
    EXPECT_TRUE(slow.picture->StartsQueueing());
    EXPECT_EQ(slow.picture->TakeForUpload().front().At(0, 0).g, 200 * 128 / 255);
    // Once by the worker, and once more by the upload, since the first result had been dropped.
    EXPECT_EQ(slow.decodings, 2);
}

TEST(TexturePicture, ThePoolIsIdleOnlyOnceEveryQueuedPictureIsDecoded) {
    DecodingPool pool(1);
    EXPECT_TRUE(pool.IsIdle());
    std::atomic<bool> isReleased = false;
    // This occupies the pool's only worker until the test releases it, so the picture queued
    // behind can't be started and the pool can't become idle early.
    const auto held = std::make_shared<TexturePicture>(Side, Side, [&] {
        while (!isReleased)
            std::this_thread::yield();
        return std::optional(Bitmap(Side, Side, WhitePixel));
    });
    SlowPicture queuedBehind(3);
    pool.Queue(held);
    pool.Queue(queuedBehind.picture);
    EXPECT_FALSE(pool.IsIdle());

    // This must come before Finish, which would otherwise wait for a decoder that never returns.
    isReleased = true;
    pool.Finish();
    EXPECT_TRUE(pool.IsIdle());
    EXPECT_EQ(queuedBehind.decodings, 1);
}

// An atlas of odd sides: each level is half the one before, rounded down, and the mean of what it covers.
TEST(TexturePicture, MakesTheSmallerLevelsOfAnOddSizeOnTheWorker) {
    constexpr int Width = 2043;
    constexpr int Height = 1573;
    Bitmap stored(Width, Height);
    // The values wrap at 256 and differ from pixel to pixel, alpha included, so a wrong neighbour
    // or a missed multiplication changes the mean.
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x)
            stored.Set(x, y,
                       {static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 5),
                        static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(x + y * 3)});
    }
    std::atomic<int> decodings = 0;
    const auto picture = std::make_shared<TexturePicture>(Width, Height, [&] {
        ++decodings;
        return std::optional(stored);
    });
    // The count is set before the queueing, so that the worker knows which levels to make.
    picture->SetLevelCount(TexturePicture::LevelCountFor(Width, Height, true));
    DecodingPool pool(1);
    pool.Queue(picture);
    pool.Finish();
    const TexturePicture::Levels levels = picture->TakeForUpload(3);
    EXPECT_EQ(decodings, 1);

    ASSERT_EQ(levels.size(), 3u);
    // The smaller levels are compared with means of pixels already multiplied by alpha, so
    // multiplying has to come before halving.
    std::vector<Pixel> premultiplied = stored.pixels;
    PremultiplyAlpha(premultiplied);
    EXPECT_EQ(levels[0].pixels, premultiplied);
    const std::array<std::pair<int, int>, 3> sizes = {{{Width, Height}, {1021, 786}, {510, 393}}};
    for (std::size_t level = 1; level < levels.size(); ++level) {
        const Bitmap& half = levels[level];
        ASSERT_EQ(std::pair(half.width, half.height), sizes[level]);
        for (int y = 0; y < half.height; ++y) {
            // Each level is checked against the one before it, not the original, because rounding
            // adds up. With odd sides the last column and row go unused: x = 1020 covers columns
            // 2040 and 2041 of 2043.
            for (int x = 0; x < half.width; ++x)
                ASSERT_EQ(half.At(x, y), MeanBelow(levels[level - 1], x, y)) << level << ": " << x << ", " << y;
        }
    }
}

// The filter may change after the queueing, and a picture of one pixel's side keeps that side.
TEST(TexturePicture, FitsTheLevelsToWhatTheUploadAsksFor) {
    const auto line = std::make_shared<TexturePicture>(4, 1, [] { return std::optional(Bitmap(4, 1, WhitePixel)); });
    // The widths 4, 2 and 1 make three levels, while the height stays at 1.
    EXPECT_EQ(TexturePicture::LevelCountFor(4, 1, true), 3);
    EXPECT_EQ(TexturePicture::LevelCountFor(1, 1, true), 1);
    EXPECT_EQ(TexturePicture::LevelCountFor(4, 1, false), 1);
    line->SetLevelCount(3);
    line->DecodeAhead();
    // Three levels were made ahead, but the upload wants one, so the others are dropped.
    EXPECT_EQ(line->TakeForUpload(1).size(), 1u);

    // The upload before took the pixels, so this one decodes again and makes all three levels
    // itself.
    const TexturePicture::Levels levels = line->TakeForUpload(3);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(std::pair(levels[2].width, levels[2].height), std::pair(1, 1));
    EXPECT_EQ(levels[2].At(0, 0), WhitePixel);
}
