#include "engine/graphics/TexturePicture.h"

#include "engine/core/Log.h"

#include <atomic>
#include <utility>

namespace engine {
namespace {

/// Pictures decoded ahead wait for the main thread to upload them one by one. Beyond this many bytes of them, a
/// picture is left to its upload, so that a frame with many new pictures does not hold all of them at once.
constexpr std::int64_t WaitingBudget = std::int64_t{48} << 20;

std::atomic<std::int64_t> g_WaitingBytes = 0;

std::int64_t BytesOf(const Bitmap& bitmap) {
    return static_cast<std::int64_t>(bitmap.pixels.size() * sizeof(Pixel));
}

} // namespace

TexturePicture::TexturePicture(int width, int height, Decode decode)
    : m_Width(width), m_Height(height), m_Decode(std::move(decode)) {}

TexturePicture::~TexturePicture() {
    if (m_DecodedAhead) g_WaitingBytes -= BytesOf(*m_DecodedAhead);
}

bool TexturePicture::StartsQueueing() {
    return !m_IsQueued.exchange(true);
}

// A damaged picture is left to the upload, which reports it on the main thread.
void TexturePicture::DecodeAhead() {
    const std::scoped_lock lock(m_Mutex);
    if (m_IsTaken || m_DecodedAhead) return;
    const std::int64_t bytes = std::int64_t{m_Width} * m_Height * std::int64_t{sizeof(Pixel)};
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
    m_DecodedAhead = std::move(decoded);
    m_DecodedAt = std::chrono::steady_clock::now();
}

Bitmap TexturePicture::TakeForUpload() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsTaken = true;
        if (m_DecodedAhead) {
            g_WaitingBytes -= BytesOf(*m_DecodedAhead);
            return *std::exchange(m_DecodedAhead, std::nullopt);
        }
    }
    Bitmap picture = DecodeNow();
    PremultiplyAlpha(picture.pixels);
    return picture;
}

bool TexturePicture::ForgetIfWaitingSince(std::chrono::steady_clock::time_point time) {
    const std::scoped_lock lock(m_Mutex);
    if (m_DecodedAhead && m_DecodedAt < time) {
        g_WaitingBytes -= BytesOf(*m_DecodedAhead);
        m_DecodedAhead.reset();
        m_IsQueued = false;
    }
    return m_DecodedAhead.has_value();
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
