#pragma once

#include "engine/core/Math.h"
#include "engine/text/Font.h"

#include <map>
#include <optional>
#include <span>

namespace engine {

class Texture;

/// Where a glyph is in the atlas, and its corners in pixels from the pen (y up).
struct AtlasGlyph {
    Vec2 lowerLeft{0};
    Vec2 upperRight{0};
    Vec2 uvLowerLeft{0};
    Vec2 uvUpperRight{0};
    bool colored = false;
};

/// Packs rendered glyphs into one texture, the page, which lives on the graphics device and gets each glyph as a patch.
/// When that is full it starts afresh on a new page, larger than the last until it reaches the largest size; the old
/// one lives on for as long as some text still holds it.
class GlyphAtlas {
public:
    /// The sides of the square pages. The first holds the text of a long session, at a quarter of the largest's memory.
    static constexpr int FirstPageSize = 1024;
    static constexpr int LargestPageSize = 2048;

    /// Null for a character without a picture. The answer holds until the next call.
    const AtlasGlyph* Find(const GlyphKey& key);
    /// Renders side by side the glyphs that are not in the atlas yet, so that finding them later costs nothing.
    void Prepare(std::span<const GlyphKey> keys);
    const std::shared_ptr<Texture>& Page();

private:
    /// A row of the page, filled from the left with glyphs of about one height.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    /// Keeps the glyph of the key, and gives where it lies.
    std::map<GlyphKey, std::optional<AtlasGlyph>>::iterator Keep(const GlyphKey& key, const GlyphBitmap& bitmap);
    AtlasGlyph Add(const GlyphBitmap& bitmap);
    Shelf& FindShelf(int width, int height);
    /// Starts afresh on a new page, with every glyph to be rendered again.
    void TurnPage();

    std::shared_ptr<Texture> m_Page;
    int m_PageSize = FirstPageSize;
    std::vector<Shelf> m_Shelves;
    std::map<GlyphKey, std::optional<AtlasGlyph>> m_Glyphs;
};

} // namespace engine
