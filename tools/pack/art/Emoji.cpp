/*
 * Finds the colour emoji font through fontconfig, opens it with FreeType and copies single glyphs
 * into cairo pictures. DrawEmoji holds its lock until the copy is made, because all calls share
 * one face, and loading a glyph overwrites the bitmap of the one before.
 */
#include "tools/pack/art/Emoji.h"

#include <cstring>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <mutex>
#include FT_FREETYPE_H

namespace pack {
namespace {

constexpr auto FontFamily = "Noto Color Emoji";

std::string FindFontFile() {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(FontFamily)), FcPatternDestroy);
    FcResult result{};
    // Fontconfig offers the closest font when the family is absent, so Font still has to check the
    // match for colour.
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    // The text belongs to `match` and is copied before that is freed.
    return reinterpret_cast<const char*>(file);
}

/// The font, opened once and kept until the tool ends.
FT_Face Font() {
    static FT_Library library = nullptr;
    static FT_Face face = nullptr;
    // Once the library is set, the font is not opened again: after a failure `face` stays null and
    // later calls throw too.
    if (!library && FT_Init_FreeType(&library) == 0) FT_New_Face(library, FindFontFile().c_str(), 0, &face);
    if (!face || !FT_HAS_COLOR(face) || FT_Select_Size(face, 0) != 0) {
        throw std::runtime_error(fmt::format("the font \"{}\" is not installed", FontFamily));
    }
    return face;
}

/// Both libraries keep colour pixels as premultiplied BGRA, so the rows are copied as they are.
Picture CentreInSquare(const FT_Bitmap& glyph) {
    constexpr int BytesPerPixel = 4;
    const int side = static_cast<int>(std::max(glyph.width, glyph.rows));
    const Picture picture(side, side);
    const int stride = cairo_image_surface_get_stride(picture.Surface());
    unsigned char* const corner = cairo_image_surface_get_data(picture.Surface()) + (side - glyph.rows) / 2 * stride +
                                  (side - glyph.width) / 2 * BytesPerPixel;
    // The rows of the two bitmaps can differ in their length in bytes, so a single copy of the
    // whole block could skew the picture.
    for (unsigned row = 0; row < glyph.rows; ++row)
        std::memcpy(corner + row * stride, glyph.buffer + row * glyph.pitch, glyph.width * BytesPerPixel);
    // Cairo has to be told of pixels that were written without it.
    cairo_surface_mark_dirty(picture.Surface());
    return picture;
}

} // namespace

Picture DrawEmoji(const Yaml& codePoint) {
    static std::mutex fontMutex;
    const std::scoped_lock lock(fontMutex);

    const std::string& text = codePoint.Text();
    char* end = nullptr;
    // "U+1F600" and "1F600" read alike. Anything after the digits leaves `end` short of the text's
    // end, which leads to glyph 0, the missing one, and so to the failure below.
    const FT_ULong character = std::strtoul(text.c_str() + (text.starts_with("U+") ? 2 : 0), &end, 16);
    const FT_Face font = Font();
    const FT_UInt glyph = *end == '\0' ? FT_Get_Char_Index(font, character) : 0;
    if (glyph == 0 || FT_Load_Glyph(font, glyph, FT_LOAD_COLOR) != 0 ||
        font->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        codePoint.Fail("the emoji font has no picture for the code point '" + text + "'");
    }
    return CentreInSquare(font->glyph->bitmap);
}

} // namespace pack
