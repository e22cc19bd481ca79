#include "engine/graphics/Texture.h"

#include "engine/graphics/DecodingPool.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace engine {
namespace {

std::atomic<std::int64_t> g_HeldPixelBytes = 0;
std::atomic<bool> g_IsDecodingAhead = true;

std::int64_t BytesOf(const Bitmap& bitmap) {
    return static_cast<std::int64_t>(bitmap.pixels.size() * sizeof(Pixel));
}

} // namespace

Texture::Texture(Bitmap bitmap) : m_Width(bitmap.width), m_Height(bitmap.height) {
    Adopt(std::move(bitmap));
}

Texture::Texture(int width, int height, Pixel fill)
    : Texture(width, height, [=] { return std::optional(Bitmap(width, height, fill)); }) {}

Texture::Texture(int width, int height, TexturePicture::Decode decode)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)),
      m_Picture(std::make_shared<TexturePicture>(m_Width, m_Height, std::move(decode))) {}

Texture::~Texture() {
    g_HeldPixelBytes -= BytesOf(m_Bitmap);
}

std::int64_t Texture::HeldPixelBytes() {
    return g_HeldPixelBytes;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view file) {
    auto bitmap = Bitmap::Decode(file);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

void Texture::SetDecodingAhead(bool isDecodingAhead) {
    g_IsDecodingAhead = isDecodingAhead;
}

bool Texture::IsDecodingAheadDone() {
    return !g_IsDecodingAhead || DecodingPool::Shared().IsIdle();
}

void Texture::DecodeAhead() const {
    if (!g_IsDecodingAhead) return;
    if (m_Picture && !m_HoldsPixels && m_Picture->StartsQueueing()) DecodingPool::Shared().Queue(m_Picture);
}

const Bitmap& Texture::Pixels() const {
    if (!m_HoldsPixels) Hold(m_Picture->DecodeNow());
    return m_Bitmap;
}

void Texture::SetPixel(int x, int y, Pixel pixel) {
    OwnPixels();
    m_Bitmap.Set(x, y, pixel);
    MarkStale(y, y + 1);
}

void Texture::SetPixels(int x, int y, const Bitmap& patch) {
    OwnPixels();
    for (int row = 0; row < patch.height; ++row) {
        for (int column = 0; column < patch.width; ++column) {
            m_Bitmap.Set(x + column, y + row, patch.pixels[column + patch.width * row]);
        }
    }
    MarkStale(y, y + patch.height);
}

void Texture::SetPixels(Bitmap bitmap) {
    // A new size needs a new copy on the device, so the old one is let go.
    if (bitmap.width != m_Width || bitmap.height != m_Height) m_StaleRows = std::make_shared<StaleRows>();
    m_Width = bitmap.width;
    m_Height = bitmap.height;
    Adopt(std::move(bitmap));
    MarkStale(0, m_Height);
}

void Texture::OwnPixels() const {
    Pixels();
    m_Picture = nullptr;
}

void Texture::Adopt(Bitmap bitmap) const {
    Hold(std::move(bitmap));
    m_Picture = nullptr;
}

void Texture::Hold(Bitmap bitmap) const {
    g_HeldPixelBytes += BytesOf(bitmap) - BytesOf(m_Bitmap);
    m_Bitmap = std::move(bitmap);
    m_HoldsPixels = true;
}

void Texture::ReleasePixels() const {
    if (!m_Picture) return;
    Hold(Bitmap());
    m_HoldsPixels = false;
}

void Texture::MarkStale(int firstRow, int endRow) {
    StaleRows& stale = *m_StaleRows;
    if (stale.first < stale.end) {
        firstRow = std::min(firstRow, stale.first);
        endRow = std::max(endRow, stale.end);
    }
    stale = {std::clamp(firstRow, 0, m_Height), std::clamp(endRow, 0, m_Height)};
}

} // namespace engine
