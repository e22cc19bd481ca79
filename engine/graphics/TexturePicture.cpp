#include "engine/graphics/TexturePicture.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <utility>

namespace engine {
namespace {

/// Pictures decoded ahead wait for the main thread to upload them one by one. Beyond this many bytes of them, a
/// picture is left to its upload, so that a frame with many new pictures does not hold all of them at once.
constexpr std::int64_t WaitingBudget = std::int64_t{48} << 20;
constexpr int MipmapLevels = 3;

std::atomic<std::int64_t> g_WaitingBytes = 0;

std::int64_t BytesOf(const TexturePicture::Levels& levels) {
    std::int64_t bytes = 0;
    for (const Bitmap& level : levels)
        bytes += static_cast<std::int64_t>(level.pixels.size() * sizeof(Pixel));
    return bytes;
}

std::int64_t BytesOfLevels(int width, int height, int count) {
    std::int64_t bytes = 0;
    for (int level = 0; level < count; ++level)
        bytes += std::int64_t{std::max(width >> level, 1)} * std::max(height >> level, 1) * std::int64_t{sizeof(Pixel)};
    return bytes;
}

/// The channel's mean over four pixels, rounded to the nearest step.
std::uint8_t Mean(int first, int second, int third, int fourth) {
    return static_cast<std::uint8_t>((first + second + third + fourth + 2) / 4);
}

/// The picture at half its size, rounded down, each pixel the mean of the 2 × 2 pixels it covers. Of an odd size the
/// last row or column is left out; a side of one pixel stays one.
Bitmap HalfOf(const Bitmap& picture) {
    Bitmap half(std::max(picture.width / 2, 1), std::max(picture.height / 2, 1));
    const Pixel* source = picture.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const Pixel* top = source + std::min(2 * y, picture.height - 1) * picture.width;
        const Pixel* bottom = source + std::min(2 * y + 1, picture.height - 1) * picture.width;
        Pixel* row = half.pixels.data() + y * half.width;
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, picture.width - 1);
            const int right = std::min(2 * x + 1, picture.width - 1);
            const Pixel a = top[left], b = top[right], c = bottom[left], d = bottom[right];
            row[x] = {Mean(a.r, b.r, c.r, d.r), Mean(a.g, b.g, c.g, d.g), Mean(a.b, b.b, c.b, d.b),
                      Mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

/// Cuts `levels`, whose first is the premultiplied picture, to `count` levels, or adds the smaller ones missing.
void FitLevels(TexturePicture::Levels& levels, int count) {
    if (static_cast<int>(levels.size()) > count) levels.erase(levels.begin() + count, levels.end());
    while (static_cast<int>(levels.size()) < count)
        levels.push_back(HalfOf(levels.back()));
}

} // namespace

TexturePicture::TexturePicture(int width, int height, Decode decode)
    : m_Width(width), m_Height(height), m_Decode(std::move(decode)) {}

TexturePicture::~TexturePicture() {
    g_WaitingBytes -= BytesOf(m_DecodedAhead);
}

int TexturePicture::LevelCountFor(int width, int height, bool isMipmapped) {
    const auto longestSide = static_cast<unsigned>(std::max({width, height, 1}));
    return isMipmapped ? std::min(MipmapLevels, static_cast<int>(std::bit_width(longestSide))) : 1;
}

std::int64_t TexturePicture::WaitingBytes() {
    return g_WaitingBytes;
}

void TexturePicture::SetLevelCount(int count) {
    m_LevelCount = std::max(count, 1);
}

bool TexturePicture::StartsQueueing() {
    return !m_IsQueued.exchange(true);
}

// A damaged picture is left to the upload, which reports it on the main thread.
void TexturePicture::DecodeAhead() {
    const std::scoped_lock lock(m_Mutex);
    if (m_IsTaken || !m_DecodedAhead.empty()) return;
    const int levelCount = m_LevelCount;
    const std::int64_t bytes = BytesOfLevels(m_Width, m_Height, levelCount);
    // A picture that is refused may be queued again, as by its first drawing, when there is room.
    if (g_WaitingBytes.fetch_add(bytes) + bytes > WaitingBudget) {
        g_WaitingBytes -= bytes;
        m_IsQueued = false;
        return;
    }
    std::optional<Bitmap> decoded = m_Decode();
    if (!decoded || !Fits(*decoded)) {
        g_WaitingBytes -= bytes;
        return;
    }
    PremultiplyAlpha(decoded->pixels);
    m_DecodedAhead.push_back(std::move(*decoded));
    FitLevels(m_DecodedAhead, levelCount);
    m_DecodedAt = std::chrono::steady_clock::now();
}

// The texture's filter may have changed since the queueing: levels that are missing are made now, and extra ones let
// go.
TexturePicture::Levels TexturePicture::TakeForUpload(int count) {
    Levels levels = TakeDecodedAhead();
    if (levels.empty()) {
        levels.push_back(DecodeNow());
        PremultiplyAlpha(levels.front().pixels);
    }
    FitLevels(levels, std::max(count, 1));
    return levels;
}

TexturePicture::Levels TexturePicture::TakeDecodedAhead() {
    const std::scoped_lock lock(m_Mutex);
    m_IsTaken = true;
    g_WaitingBytes -= BytesOf(m_DecodedAhead);
    return std::exchange(m_DecodedAhead, {});
}

void TexturePicture::ForgetUpload() {
    const std::scoped_lock lock(m_Mutex);
    m_IsTaken = false;
    m_IsQueued = false;
}

bool TexturePicture::ForgetIfWaitingSince(std::chrono::steady_clock::time_point time) {
    const std::scoped_lock lock(m_Mutex);
    if (!m_DecodedAhead.empty() && m_DecodedAt < time) {
        g_WaitingBytes -= BytesOf(m_DecodedAhead);
        m_DecodedAhead.clear();
        m_IsQueued = false;
    }
    return !m_DecodedAhead.empty();
}

Bitmap TexturePicture::DecodeNow() const {
    std::optional<Bitmap> decoded = m_Decode();
    if (decoded && Fits(*decoded)) return std::move(*decoded);
    Log(LogLevel::Error, "A texture's picture is damaged");
    return Bitmap(m_Width, m_Height);
}

bool TexturePicture::Fits(const Bitmap& decoded) const {
    return decoded.width == m_Width && decoded.height == m_Height;
}

} // namespace engine
