#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// One character at one size and weight. Lengths are in quarter pixels, so that equal requests compare equal.
struct GlyphKey {
    static constexpr int UnitsPerPixel = 4;

    char32_t code = 0;
    int size = 0;
    int spread = 0; ///< How far the shape grows on every side: for bold, and for the outline behind a letter.

    auto operator<=>(const GlyphKey&) const = default;
};

/// The picture of a character: premultiplied RGBA, top row first. It is white unless it has colours of its own.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;    ///< From the pen to the first column.
    int top = 0;     ///< From the baseline up to the first row.
    float scale = 1; ///< Emoji come in one size only: this brings them to the size asked for.
    bool colored = false;
    std::vector<uint8_t> pixels;
};

/// The typeface of all text. A character that it lacks comes from another installed font, or shows as a box.
class Font {
public:
    /// The part of the font size that lies above the baseline.
    static constexpr float Ascent = 0.88f;

    /// Throws when no font at all is installed.
    static Font& Default();
    ~Font();

    /// How far a character moves the pen, as a share of the font size.
    float Advance(char32_t code);
    GlyphBitmap Render(const GlyphKey& key);
    /// The same as rendering each key in turn, but on a few threads side by side.
    std::vector<GlyphBitmap> RenderAll(std::span<const GlyphKey> keys);

private:
    Font();

    class Faces;
    std::unique_ptr<Faces> m_Faces;
};

} // namespace engine
