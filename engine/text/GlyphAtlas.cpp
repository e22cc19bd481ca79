/*
 * Renders glyphs on demand and packs them into shelves, the rows of a square texture, remembering
 * by key where each one lies. A lookup that misses sends the rendered bitmap through Keep to Add,
 * which finds room, uploads the pixels and works out the quad. Finding room can turn the page,
 * which drops the map, the shelves and the texture together.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/graphics/Texture.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int ShelfStep = 8;
/// Clear pixels around each glyph, into which its edges fade when it is drawn between pixels.
constexpr int Margin = 1;
constexpr Pixel Clear{255, 255, 255, 0};

Bitmap WithMargin(const GlyphBitmap& glyph) {
    Bitmap bitmap(glyph.width + 2 * Margin, glyph.height + 2 * Margin, Clear);
    const uint8_t* from = glyph.pixels.data();
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x, from += 4) {
            const uint8_t alpha = from[3];
            if (alpha == 0) continue;
            // Undoes the multiplication by alpha: a channel of 64 at alpha 128 becomes 64 * 255 /
            // 128 = 127. Skipping zero alpha above avoids a division by zero and leaves the pixel
            // at Clear.
            const auto straight = [&](int channel) { return uint8_t(std::min(from[channel] * 255 / alpha, 255)); };
            bitmap.Set(x + Margin, y + Margin, {straight(0), straight(1), straight(2), alpha});
        }
    }
    return bitmap;
}

} // namespace

const AtlasGlyph* GlyphAtlas::Find(const GlyphKey& key) {
    auto found = m_Glyphs.find(key);
    if (found == m_Glyphs.end()) found = Keep(key, Font::Default().Render(key));
    return found->second ? &*found->second : nullptr;
}

void GlyphAtlas::Prepare(std::span<const GlyphKey> keys) {
    std::vector<GlyphKey> missing;
    for (const GlyphKey& key : keys) {
        if (!m_Glyphs.contains(key) && std::ranges::find(missing, key) == missing.end()) missing.push_back(key);
    }
    // One glyph is rendered as quickly here as on a helper.
    if (missing.size() < 2) return;
    const std::vector<GlyphBitmap> bitmaps = Font::Default().RenderAll(missing);
    for (std::size_t index = 0; index < missing.size(); ++index)
        Keep(missing[index], bitmaps[index]);
}

std::map<GlyphKey, std::optional<AtlasGlyph>>::iterator GlyphAtlas::Keep(const GlyphKey& key,
                                                                         const GlyphBitmap& bitmap) {
    // The limit leaves room for the margins and the rounding on the largest page: a side of 2039
    // grows to 2041 and rounds up to 2048, so the loop in FindShelf ends.
    const bool usable = !bitmap.pixels.empty() && std::max(bitmap.width, bitmap.height) < LargestPageSize - ShelfStep;
    // Add runs before the emplace because it may turn the page and empty the map.
    const auto glyph = usable ? std::optional(Add(bitmap)) : std::nullopt;
    return m_Glyphs.emplace(key, glyph).first;
}

const std::shared_ptr<Texture>& GlyphAtlas::Page() {
    if (!m_Page) m_Page = Texture::Patched(m_PageSize, m_PageSize);
    return m_Page;
}

AtlasGlyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    const Bitmap patch = WithMargin(bitmap);
    // Has to come first: it may turn the page, and the texture and m_PageSize used below must be
    // those the shelf belongs to.
    Shelf& shelf = FindShelf(patch.width, patch.height);
    const int left = std::exchange(shelf.used, shelf.used + patch.width);
    Page()->SetPixels(left, shelf.top, patch);

    const Vec2 lowerLeft(bitmap.left - Margin, bitmap.top - bitmap.height - Margin);
    return {.lowerLeft = lowerLeft * bitmap.scale,
            .upperRight = (lowerLeft + Vec2(patch.width, patch.height)) * bitmap.scale,
            .uvLowerLeft = Vec2(left, shelf.top + patch.height) / float(m_PageSize),
            .uvUpperRight = Vec2(left + patch.width, shelf.top) / float(m_PageSize),
            .colored = bitmap.colored};
}

GlyphAtlas::Shelf& GlyphAtlas::FindShelf(int width, int height) {
    // Rounds up to a multiple of 8, 23 to 24 for example, so that glyphs of nearly one height
    // share a shelf.
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : m_Shelves) {
        if (shelf.height == height && shelf.used + width <= m_PageSize) return shelf;
    }
    int top = m_Shelves.empty() ? 0 : m_Shelves.back().top + m_Shelves.back().height;
    while (top + height > m_PageSize || width > m_PageSize) {
        TurnPage();
        top = 0;
    }
    return m_Shelves.emplace_back(Shelf{.top = top, .height = height});
}

void GlyphAtlas::TurnPage() {
    // Worked out before the reset, which puts m_PageSize back to FirstPageSize.
    const int size = std::min(2 * m_PageSize, LargestPageSize);
    *this = GlyphAtlas();
    m_PageSize = size;
}

} // namespace engine
