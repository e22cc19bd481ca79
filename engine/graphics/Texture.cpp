#include "engine/graphics/Texture.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

Texture::Texture(Bitmap bitmap) : m_Width(bitmap.width), m_Height(bitmap.height), m_Bitmap(std::move(bitmap)) {}

Texture::Texture(int width, int height, Pixel fill)
    : Texture(width, height, [=] { return std::optional(Bitmap(width, height, fill)); }) {}

Texture::Texture(int width, int height, std::function<std::optional<Bitmap>()> decode)
    : m_Width(std::max(width, 0)), m_Height(std::max(height, 0)), m_Decode(std::move(decode)) {}

std::shared_ptr<Texture> Texture::Decode(std::string_view file) {
    auto bitmap = Bitmap::Decode(file);
    return bitmap ? std::make_shared<Texture>(std::move(*bitmap)) : nullptr;
}

const Bitmap& Texture::Pixels() const {
    if (!m_Decode) return m_Bitmap;

    auto decoded = std::exchange(m_Decode, nullptr)();
    if (decoded && decoded->width == m_Width && decoded->height == m_Height) {
        m_Bitmap = std::move(*decoded);
    } else {
        Log(LogLevel::Error, "A texture's picture is damaged");
        m_Bitmap = Bitmap(m_Width, m_Height);
    }
    return m_Bitmap;
}

void Texture::SetPixel(int x, int y, Pixel pixel) {
    Pixels();
    m_Bitmap.Set(x, y, pixel);
    MarkStale(y, y + 1);
}

void Texture::SetPixels(int x, int y, const Bitmap& patch) {
    Pixels();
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
    m_Bitmap = std::move(bitmap);
    m_Decode = nullptr;
    MarkStale(0, m_Height);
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
