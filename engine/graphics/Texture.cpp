/*
 * Keeps a picture in one of three states: pixels of its own, pixels that m_Picture can decode
 * again, or, when patched, only the patches still to be uploaded. Reading decodes and keeps the
 * result. Writing first makes the pixels the texture's own and then widens the range of stale
 * rows, while a patched texture queues the change instead. Unless it is patched, a texture either
 * holds its pixels or has an m_Picture to get them from.
 */
#include "engine/graphics/Texture.h"

#include "engine/graphics/DecodingPool.h"
#include "engine/graphics/gpu/Gpu.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Hold, AddPatch, TakePatches and the destructor keep this in step with the bitmaps, so pixels
// must not be stored or dropped around them.
std::atomic<std::int64_t> g_HeldPixelBytes = 0;
std::atomic<bool> g_IsDecodingAhead = true;

std::int64_t BytesOf(const Bitmap& bitmap) {
    return static_cast<std::int64_t>(bitmap.pixels.size() * sizeof(Pixel));
}

/// The `width` × `height` pixels of `bitmap` from (left, top) on.
Bitmap PartOf(const Bitmap& bitmap, int left, int top, int width, int height) {
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            part.Set(x, y, bitmap.At(left + x, top + y));
    }
    return part;
}

} // namespace

Texture::Texture(Bitmap bitmap) : m_Width(bitmap.width), m_Height(bitmap.height) {
    Adopt(std::move(bitmap));
}

// A plain fill counts as a picture that can be decoded again, so its pixels take no memory until
// they are needed.
Texture::Texture(int width, int height, Pixel fill)
    : Texture(width, height, [=] { return std::optional(Bitmap(width, height, fill)); }) {}

Texture::Texture(int width, int height, TexturePicture::Decode decode)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)),
      m_Picture(std::make_shared<TexturePicture>(m_Width, m_Height, std::move(decode))) {}

Texture::~Texture() {
    g_HeldPixelBytes -= BytesOf(m_Bitmap);
    for (const Patch& patch : m_Patches)
        g_HeldPixelBytes -= BytesOf(patch.pixels);
}

std::int64_t Texture::HeldPixelBytes() {
    return g_HeldPixelBytes;
}

std::shared_ptr<Texture> Texture::Decode(std::string_view file) {
    auto bitmap = Bitmap::Decode(file);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

std::shared_ptr<Texture> Texture::Patched(int width, int height) {
    // The constructor marks the empty bitmap as held and sets the size to nothing, so the size and
    // flags are put right afterwards.
    auto texture = std::make_shared<Texture>(Bitmap());
    texture->m_Width = std::max(width, 0);
    texture->m_Height = std::max(height, 0);
    texture->m_HoldsPixels = false;
    texture->m_IsPatched = true;
    return texture;
}

void Texture::SetDecodingAhead(bool isDecodingAhead) {
    g_IsDecodingAhead = isDecodingAhead;
}

bool Texture::IsDecodingAheadDone() {
    return !g_IsDecodingAhead || DecodingPool::Shared().IsIdle();
}

// A picture that the device has is kept there, so that its budget does not let it go just before the drawing.
void Texture::DecodeAhead() const {
    if (!g_IsDecodingAhead) return;
    if (Gpu* const gpu = Gpu::Current(); gpu && gpu->KeepForDrawing(*this)) return;
    if (!m_Picture || m_HoldsPixels) return;
    // Set before queueing, because the worker reads the count when it decodes.
    m_Picture->SetLevelCount(TexturePicture::LevelCountFor(m_Width, m_Height, filter == TextureFilter::Mipmapped));
    // True only for the first call until the picture's queued mark is cleared, so repeated calls
    // do not queue it twice.
    if (m_Picture->StartsQueueing()) DecodingPool::Shared().Queue(m_Picture);
}

bool Texture::UploadAhead() const {
    Gpu* const gpu = Gpu::Current();
    return gpu && gpu->UploadAhead(*this);
}

const Bitmap& Texture::Pixels() const {
    if (m_IsPatched) throw std::logic_error("The pixels of a patched texture live on the graphics device alone");
    if (!m_HoldsPixels) Hold(m_Picture->DecodeNow());
    return m_Bitmap;
}

void Texture::SetPixel(int x, int y, Pixel pixel) {
    if (m_IsPatched) {
        AddPatch({x, y, Bitmap(1, 1, pixel)});
        return;
    }
    // Without this, ReleasePixels could drop the edited copy, and the next decoding would bring
    // the old picture back.
    OwnPixels();
    m_Bitmap.Set(x, y, pixel);
    MarkStale(y, y + 1);
}

void Texture::SetPixels(int x, int y, const Bitmap& patch) {
    if (m_IsPatched) {
        AddPatch({x, y, patch});
        return;
    }
    OwnPixels();
    for (int row = 0; row < patch.height; ++row) {
        for (int column = 0; column < patch.width; ++column) {
            m_Bitmap.Set(x + column, y + row, patch.pixels[column + patch.width * row]);
        }
    }
    MarkStale(y, y + patch.height);
}

void Texture::SetPixels(Bitmap bitmap) {
    // A new size needs a new copy on the device, so the old one is let go, as is one that lived there alone.
    const bool isNewSize = bitmap.width != m_Width || bitmap.height != m_Height;
    if (isNewSize || m_IsPatched) m_StaleRows = std::make_shared<StaleRows>();
    m_Width = bitmap.width;
    m_Height = bitmap.height;
    // The waiting patches belong to the old picture. Their return value is dropped, but the call
    // also takes their bytes off the count.
    TakePatches();
    m_IsPatched = false;
    Adopt(std::move(bitmap));
    // Comes after the new height is set, since the rows are clamped to it.
    MarkStale(0, m_Height);
}

void Texture::OwnPixels() const {
    // Has to come before m_Picture is let go, as the decoding needs it.
    Pixels();
    m_Picture = nullptr;
}

void Texture::Adopt(Bitmap bitmap) const {
    Hold(std::move(bitmap));
    m_Picture = nullptr;
}

void Texture::Hold(Bitmap bitmap) const {
    // Counted before the move, which would leave nothing in `bitmap` to measure.
    g_HeldPixelBytes += BytesOf(bitmap) - BytesOf(m_Bitmap);
    m_Bitmap = std::move(bitmap);
    m_HoldsPixels = true;
}

void Texture::ReleasePixels() const {
    if (!m_Picture) return;
    Hold(Bitmap());
    // Hold has just set this to true for the empty bitmap, so it is set back, and the next Pixels
    // decodes again.
    m_HoldsPixels = false;
}

// What lies outside the texture is cut off here, as the graphics device would refuse the whole patch.
void Texture::AddPatch(Patch patch) {
    // A patch 10 wide at x = -3 gets left 0 and width 7, and is read from its column 3 on. One
    // wholly outside ends up with no width or height and is dropped.
    const int left = std::max(patch.x, 0);
    const int top = std::max(patch.y, 0);
    const int width = std::min(patch.x + patch.pixels.width, m_Width) - left;
    const int height = std::min(patch.y + patch.pixels.height, m_Height) - top;
    if (width <= 0 || height <= 0) return;
    if (width != patch.pixels.width || height != patch.pixels.height) {
        patch.pixels = PartOf(patch.pixels, left - patch.x, top - patch.y, width, height);
    }
    g_HeldPixelBytes += BytesOf(patch.pixels);
    m_Patches.push_back({left, top, std::move(patch.pixels)});
}

std::vector<Texture::Patch> Texture::TakePatches() const {
    for (const Patch& patch : m_Patches)
        g_HeldPixelBytes -= BytesOf(patch.pixels);
    // Leaves the list empty, so the destructor does not subtract the same bytes again.
    return std::exchange(m_Patches, {});
}

// Keeps one range, with `endRow` excluded: rows 2 to 4 and then 10 to 12 become 2 to 12, and the
// rows between are stale too. An empty range is not merged, as its 0 would pull the start up to
// the top row.
void Texture::MarkStale(int firstRow, int endRow) {
    StaleRows& stale = *m_StaleRows;
    if (stale.first < stale.end) {
        firstRow = std::min(firstRow, stale.first);
        endRow = std::max(endRow, stale.end);
    }
    stale = {std::clamp(firstRow, 0, m_Height), std::clamp(endRow, 0, m_Height)};
}

} // namespace engine
