/*
 * Checks how pictures are decoded, sampled and held in memory. Small PNG files embedded as bytes
 * cover the ways of storing colour, and a bitmap encoded here covers the way there and back. The
 * test of released rows asks the operating system which pages are in memory, so it depends on page
 * size and on where the pixels lie. The last test covers a Texture that decodes its bitmap when
 * its pixels are first asked for.
 */
#include "engine/graphics/Texture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

using namespace engine;

namespace {

using namespace std::string_view_literals;

/// Two pixels, (10, 20, 30) and (40, 50, 60), stored without alpha.
constexpr std::string_view RgbPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x08\x02\x00\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xe0\x12\x91\xd3"
    "\x30\xb2\x01\x00\x02\x37\x00\xd3\x5b\x56\x51\xd8\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;
/// The same in a palette.
constexpr std::string_view PalettePng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x08\x03\x00\x00\x00\xc3\xfc\x8f\xb8\x00\x00\x00\x06\x50\x4c\x54\x45\x0a\x14\x1e\x28\x32\x3c\xd5"
    "\x1b\xb4\xe9\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x60\x04\x00\x00\x04\x00\x02\xbf\x7a"
    "\x3f\x4a\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;
/// The same without alpha, but with the second colour standing for transparency.
constexpr std::string_view KeyedPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x08\x02\x00\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x06\x74\x52\x4e\x53\x00\x28\x00\x32\x00\x3c\x97"
    "\x97\x2e\x2d\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xe0\x12\x91\xd3\x30\xb2\x01\x00\x02\x37"
    "\x00\xd3\x5b\x56\x51\xd8\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;

/// How many of the pages that hold the rows from `firstRow` up to `endRow` are in memory.
int ResidentPages(const Bitmap& bitmap, int firstRow, int endRow) {
    const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bitmap.pixels.data() + firstRow * bitmap.width);
    const auto end = reinterpret_cast<std::uintptr_t>(bitmap.pixels.data() + endRow * bitmap.width);
    // mincore accepts only an address at the start of a page, so the start is rounded down. With
    // pages of 4096 bytes, a start at 4112 becomes 4096.
    const std::uintptr_t firstPage = start / pageBytes * pageBytes;
    // One byte for each page touched, rounded up: from 4096 to an end at 8208 are 4112 bytes,
    // which gives (4112 + 4095) / 4096 = 2 pages.
    std::vector<unsigned char> resident((end - firstPage + pageBytes - 1) / pageBytes);
    EXPECT_EQ(mincore(reinterpret_cast<void*>(firstPage), end - firstPage, resident.data()), 0);
    // The lowest bit tells whether the page is in memory; the other bits have no defined meaning.
    return static_cast<int>(std::ranges::count_if(resident, [](unsigned char page) { return page & 1; }));
}

} // namespace

TEST(Bitmap, SurvivesPngAndRefusesWhatIsDamagedOrHuge) {
    Bitmap bitmap(3, 2, {10, 20, 30, 40});
    // A fully transparent pixel that still has a colour: the colour must come back too, so the
    // bitmap can't have been multiplied by alpha on the way.
    bitmap.Set(2, 0, {200, 0, 100, 0});
    const std::string file = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(file).value().pixels, bitmap.pixels);

    EXPECT_FALSE(Bitmap::Decode(""));
    EXPECT_FALSE(Bitmap::Decode("<html>Not found</html>"));
    // 40 bytes hold the PNG signature and header, 33 bytes together, but no pixels.
    EXPECT_FALSE(Bitmap::Decode(file.substr(0, 40)));
    // This file is well formed; its width of 9000 is what gets it refused.
    EXPECT_FALSE(Bitmap::Decode(Bitmap(9000, 1).EncodePng()));
}

TEST(Bitmap, ReadsPicturesWithoutAlphaWithAPaletteOrWithAColourForTransparency) {
    const Pixel first{10, 20, 30, 255};
    const Pixel second{40, 50, 60, 255};
    using Case = std::tuple<std::string_view, std::string_view, Pixel>;
    const std::array cases = {Case{"rgb", RgbPng, second}, Case{"palette", PalettePng, second},
                              Case{"keyed", KeyedPng, Pixel{40, 50, 60, 0}}};
    // A failed decoding becomes an empty bitmap, so it shows as a mismatch under its kind instead
    // of throwing.
    for (const auto& [kind, file, expected] : cases)
        EXPECT_EQ(Bitmap::Decode(file).value_or(Bitmap()).pixels, (std::vector{first, expected})) << kind;
}

// Rows of a page each, so that the page which the kept rows start in is shared with the last released row.
TEST(Bitmap, GivesTheMemoryOfReleasedRowsBackAndKeepsTheOtherRowsPixels) {
    const int pageBytes = static_cast<int>(sysconf(_SC_PAGESIZE));
    constexpr int Rows = 256;
    constexpr Pixel Fill = {10, 20, 30, 40};
    // A pixel takes 4 bytes, so with pages of 4096 bytes a row is 1024 pixels wide.
    Bitmap bitmap(pageBytes / static_cast<int>(sizeof(Pixel)), Rows, Fill);
    // The pixels don't start at a page boundary, so 256 rows of a page each touch 257 pages.
    // Filling them has brought them all into memory.
    ASSERT_EQ(ResidentPages(bitmap, 0, Rows), Rows + 1);

    // Only the pages at the two ends, each shared with what is kept, stay.
    bitmap.ReleaseRows(0, Rows / 2);
    EXPECT_LE(ResidentPages(bitmap, 0, Rows / 2), 2);
    EXPECT_EQ(ResidentPages(bitmap, Rows / 2, Rows), Rows / 2 + 1);
    const std::vector<Pixel> kept(bitmap.pixels.begin() + Rows / 2 * bitmap.width, bitmap.pixels.end());
    EXPECT_EQ(kept, std::vector<Pixel>(kept.size(), Fill));
    // These rows lie past the end of the bitmap, so nothing may be released.
    bitmap.ReleaseRows(Rows, Rows * 2);
    EXPECT_EQ(ResidentPages(bitmap, Rows / 2, Rows), Rows / 2 + 1);
}

TEST(Bitmap, SamplesBetweenPixelCentresAndHoldsTheEdges) {
    Bitmap bitmap(2, 1, {0, 0, 0, 255});
    bitmap.Set(1, 0, WhitePixel);
    // The pixel centres lie at u = 0.25 and 0.75. Halfway between them, at 0.5, black and white
    // mix evenly; at 0 and 1, outside the centres, the nearest pixel is held.
    for (const auto& [u, red] : {std::pair{0.0f, 0.0f}, {0.25f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}})
        EXPECT_FLOAT_EQ(bitmap.Sample({u, 0.5f}).r, red) << u;
}

TEST(Texture, DecodesOnceOnDemandAndIsTransparentWhenThatFails) {
    int decodings = 0;
    // The decoded bitmap is 1 × 1 while the texture was announced as 4 × 2, and that mismatch
    // counts as a failure.
    const Texture texture(4, 2, [&] {
        ++decodings;
        return std::optional(Bitmap(1, 1, WhitePixel));
    });
    EXPECT_EQ(decodings, 0);
    EXPECT_EQ(texture.Pixels().width, 4);
    EXPECT_EQ(texture.Pixels().At(3, 1), Pixel{});
    // Pixels was called twice, so the failed result is kept as well and not tried again.
    EXPECT_EQ(decodings, 1);
}
