#include "engine/text/Font.h"

#include "engine/core/WorkerCrew.h"
#include "engine/text/LineBreaking.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace engine {
namespace {

constexpr const char* Family = "MotoyaLMaru:lang=ja";
constexpr char32_t MissingCharacter = U'□';
constexpr int FixedPointOne = 64;
constexpr int FixedPointPerKeyUnit = FixedPointOne / GlyphKey::UnitsPerPixel;
constexpr char32_t FirstEmoji = 0x1f300;
constexpr float EmojiAdvance = 1.2f;
/// The threads besides the main one that render glyphs side by side.
constexpr int RenderingHelpers = 3;
/// Our typeface gives every Latin letter the same width, as a typewriter does. Letters get the width of their own
/// shape instead, with this much room on either side, as a share of the font size; digits keep theirs, so that
/// numbers that count up stay in place.
constexpr float LetterSideBearing = 0.035f;
/// A side that is an upright stem, as either side of "I" or the left of "D", gets up to this much more room: two stems
/// set with the room of two curves read as one letter.
constexpr float StemSideExtra = 0.065f;
/// The size, in pixels to the em, at which a letter's sides are measured, and how near its outermost ink a row's ink
/// must come, as a share of the font size, for the row to count towards a stem.
constexpr int SideMeasureSize = 64;
constexpr float StemReach = 0.02f;
/// A side counts as a stem once this share of the letter's rows reach its edge; a curve reaches it with about a third.
constexpr float StemStartsAt = 0.5f;
constexpr float LatinSpaceAdvance = 0.3f;

struct Character {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    float advance = 0;
    /// Which of the installed fonts the face is.
    int font = -1;
    /// How far the picture moves right of where the font puts it, as a share of the font size.
    float shift = 0;
};

struct FontFile {
    std::string path;
    int index = 0;
};

GlyphBitmap ToRgba(const FT_Bitmap& source, int left, int top) {
    GlyphBitmap result{.width = static_cast<int>(source.width),
                       .height = static_cast<int>(source.rows),
                       .left = left,
                       .top = top,
                       .colored = source.pixel_mode == FT_PIXEL_MODE_BGRA};
    if (!result.colored && source.pixel_mode != FT_PIXEL_MODE_GRAY) return {};

    result.pixels.resize(static_cast<size_t>(result.width) * result.height * 4);
    uint8_t* to = result.pixels.data();
    for (int y = 0; y < result.height; ++y) {
        const uint8_t* row = source.buffer + y * source.pitch;
        for (int x = 0; x < result.width; ++x) {
            for (const int channel : {2, 1, 0, 3}) {
                *to++ = result.colored ? row[x * 4 + channel] : row[x];
            }
        }
    }
    return result;
}

GlyphBitmap RenderEmoji(const Character& character, const GlyphKey& key) {
    if (FT_Select_Size(character.face, 0) || FT_Load_Glyph(character.face, character.index, FT_LOAD_COLOR)) return {};
    const FT_GlyphSlot slot = character.face->glyph;
    GlyphBitmap bitmap = ToRgba(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
    if (bitmap.width > 0) bitmap.scale = EmojiAdvance * key.size / GlyphKey::UnitsPerPixel / bitmap.width;
    return bitmap;
}

/// Adds the coverage of `shape` to `border`, which encloses it.
void FillIn(GlyphBitmap& border, const GlyphBitmap& shape) {
    const int left = shape.left - border.left;
    const int top = border.top - shape.top;
    if (left < 0 || top < 0 || left + shape.width > border.width || top + shape.height > border.height) return;
    for (int y = 0; y < shape.height; ++y) {
        const uint8_t* from = &shape.pixels[y * shape.width * 4];
        uint8_t* to = &border.pixels[((top + y) * border.width + left) * 4];
        for (int byte = 0; byte < shape.width * 4; ++byte) {
            to[byte] = std::min(to[byte] + from[byte], 255);
        }
    }
}

/// Renders the glyph in the slot; with a spread, the band of that reach along its edges instead.
GlyphBitmap RenderSlot(FT_GlyphSlot slot, int spread) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph)) return {};
    FT_Stroker stroker = nullptr;
    if (spread > 0 && !FT_Stroker_New(slot->library, &stroker)) {
        FT_Stroker_Set(stroker, spread * FixedPointPerKeyUnit, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    GlyphBitmap result;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
        result = ToRgba(rendered->bitmap, rendered->left, rendered->top);
    }
    FT_Done_Glyph(glyph);
    return result;
}

GlyphBitmap RenderOutlined(const Character& character, const GlyphKey& key) {
    if (FT_Set_Char_Size(character.face, 0, key.size * FixedPointPerKeyUnit, 0, 0)) return {};
    if (FT_Load_Glyph(character.face, character.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    GlyphBitmap shape = RenderSlot(character.face->glyph, 0);
    const int shift = static_cast<int>(std::lround(character.shift * key.size / GlyphKey::UnitsPerPixel));
    shape.left += shift;
    if (key.spread == 0 || shape.pixels.empty()) return shape;
    GlyphBitmap grown = RenderSlot(character.face->glyph, key.spread);
    grown.left += shift;
    FillIn(grown, shape);
    return grown;
}

/// Latin letters and punctuation, which a typewriter face sets all alike.
bool IsSetByItsShape(char32_t code) {
    const bool ascii = code > U' ' && code <= U'~' && !(code >= U'0' && code <= U'9');
    const bool latinLetter = code >= U'\u00c0' && code <= U'\u024f';
    return ascii || latinLetter;
}

struct SideRoom {
    float left = LetterSideBearing;
    float right = LetterSideBearing;
};

/// How much of an upright stem each side of a picture is: 0 for a curve or a slant, 1 for a stem as tall as the
/// letter.
std::pair<float, float> StemShares(const GlyphBitmap& picture) {
    constexpr uint8_t Ink = 128;
    std::vector<std::pair<int, int>> rows;
    for (int y = 0; y < picture.height; ++y) {
        int first = picture.width;
        int last = -1;
        for (int x = 0; x < picture.width; ++x) {
            if (picture.pixels[(y * picture.width + x) * 4 + 3] < Ink) continue;
            first = std::min(first, x);
            last = x;
        }
        if (last >= 0) rows.emplace_back(first, last);
    }
    if (rows.empty()) return {0, 0};
    const int leftmost = std::ranges::min(rows, {}, &std::pair<int, int>::first).first;
    const int rightmost = std::ranges::max(rows, {}, &std::pair<int, int>::second).second;
    const float reach = StemReach * SideMeasureSize;
    const auto share = [&rows](auto reachesEdge) {
        const auto reaching = std::ranges::count_if(rows, reachesEdge);
        const float part = static_cast<float>(reaching) / static_cast<float>(rows.size());
        return std::clamp((part - StemStartsAt) / (1 - StemStartsAt), 0.0f, 1.0f);
    };
    return {share([&](const auto& row) { return row.first - leftmost <= reach; }),
            share([&](const auto& row) { return rightmost - row.second <= reach; })};
}

/// The room on either side of a letter: more beside a stem than beside a curve.
SideRoom RoomBeside(const Character& character) {
    const FT_Face face = character.face;
    if (FT_Set_Char_Size(face, 0, SideMeasureSize * FixedPointOne, 0, 0)) return {};
    if (FT_Load_Glyph(face, character.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    const auto [left, right] = StemShares(RenderSlot(face->glyph, 0));
    return {LetterSideBearing + StemSideExtra * left, LetterSideBearing + StemSideExtra * right};
}

/// Gives a character of a typewriter face the width of its shape.
void SetByShape(Character& character, char32_t code) {
    const FT_Face face = character.face;
    if (code == U' ') {
        character.advance = LatinSpaceAdvance;
        return;
    }
    if (!IsSetByItsShape(code)) return;
    const SideRoom room = RoomBeside(character);
    if (FT_Load_Glyph(face, character.index, FT_LOAD_NO_SCALE)) return;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const float em = static_cast<float>(face->units_per_EM);
    character.advance = static_cast<float>(metrics.width) / em + room.left + room.right;
    character.shift = room.left - static_cast<float>(metrics.horiBearingX) / em;
}

GlyphBitmap RenderCharacter(const Character& character, const GlyphKey& key) {
    if (!character.face) return {};
    return FT_IS_SCALABLE(character.face) ? RenderOutlined(character, key) : RenderEmoji(character, key);
}

bool HasPicture(char32_t code) {
    return !IsInvisible(code) && !IsSpace(code);
}

/// A rendering thread's own copies of the faces, as a face may be used by one thread at a time only.
class HelperFaces {
public:
    HelperFaces() = default;
    HelperFaces(const HelperFaces&) = delete;
    ~HelperFaces() {
        if (m_Library) FT_Done_FreeType(m_Library);
    }

    /// Null when the font does not open.
    FT_Face Open(int font, const FontFile& file) {
        if (!m_Library && FT_Init_FreeType(&m_Library)) m_Library = nullptr;
        if (!m_Library) return nullptr;
        FT_Face& face = m_Opened[font];
        if (!face && FT_New_Face(m_Library, file.path.c_str(), file.index, &face)) face = nullptr;
        return face;
    }

private:
    FT_Library m_Library = nullptr;
    std::unordered_map<int, FT_Face> m_Opened;
};

} // namespace

/// The installed fonts in order of likeness to our own, each opened when a character first needs it.
class Font::Faces {
public:
    Faces() : m_Config(FcInitLoadConfigAndFonts()) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(Family));
        FcConfigSubstitute(m_Config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        m_Fonts = FcFontSort(m_Config, pattern, FcTrue, nullptr, &result);
        FcPatternDestroy(pattern);
        if (!m_Fonts || m_Fonts->nfont == 0 || FT_Init_FreeType(&m_Library)) {
            throw std::runtime_error("no font is installed (the package fonts-motoya-l-maruberi has ours)");
        }
        m_Opened.resize(m_Fonts->nfont);
        m_Files.resize(m_Fonts->nfont);
    }

    ~Faces() {
        FT_Done_FreeType(m_Library);
        FcFontSetDestroy(m_Fonts);
        FcConfigDestroy(m_Config);
    }

    /// Renders the glyphs side by side, the calling thread with the faces of Find and each helper with its own.
    std::vector<GlyphBitmap> RenderAll(std::span<const GlyphKey> keys) {
        std::vector<Character> characters;
        for (const GlyphKey& key : keys)
            characters.push_back(HasPicture(key.code) ? Find(key.code) : Character());
        if (!m_Crew) m_Crew = std::make_unique<WorkerCrew>(RenderingHelpers);
        std::vector<GlyphBitmap> bitmaps(keys.size());
        m_Crew->Run(static_cast<int>(keys.size()), [&](int index, int member) {
            Character character = characters[index];
            if (member > 0 && character.face) {
                character.face = m_Helpers[member - 1].Open(character.font, m_Files[character.font]);
            }
            bitmaps[index] = RenderCharacter(character, keys[index]);
        });
        return bitmaps;
    }

    const Character& Find(char32_t code) {
        const auto known = m_Characters.find(code);
        if (known != m_Characters.end()) return known->second;
        // Some text fonts have plain outlines of emoji.
        Character character = code >= FirstEmoji ? Search(code, true) : Character();
        if (!character.face) character = Search(code);
        if (!character.face) character = Search(MissingCharacter);
        return m_Characters[code] = character;
    }

private:
    Character Search(char32_t code, bool mustBeColored = false) {
        for (int font = 0; font < m_Fonts->nfont; ++font) {
            FcCharSet* covered = nullptr;
            FcPatternGetCharSet(m_Fonts->fonts[font], FC_CHARSET, 0, &covered);
            const FT_Face face = covered && FcCharSetHasChar(covered, code) ? Open(font) : nullptr;
            if (!face || (mustBeColored && !FT_HAS_COLOR(face))) continue;

            const FT_UInt index = FT_Get_Char_Index(face, code);
            if (!FT_IS_SCALABLE(face)) return {face, index, EmojiAdvance, font};
            FT_Fixed advance = 0;
            FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
            Character character{face, index, static_cast<float>(advance) / face->units_per_EM, font};
            if (IsTypewriter(font)) SetByShape(character, code);
            return character;
        }
        return {};
    }

    /// Monospaced, or with full and half widths only, as fontconfig finds it.
    bool IsTypewriter(int font) const {
        int spacing = FC_PROPORTIONAL;
        FcPatternGetInteger(m_Fonts->fonts[font], FC_SPACING, 0, &spacing);
        return spacing >= FC_DUAL;
    }

    FT_Face Open(int font) {
        FcChar8* file = nullptr;
        if (!m_Opened[font] && FcPatternGetString(m_Fonts->fonts[font], FC_FILE, 0, &file) == FcResultMatch) {
            int index = 0;
            FcPatternGetInteger(m_Fonts->fonts[font], FC_INDEX, 0, &index);
            m_Files[font] = {reinterpret_cast<const char*>(file), index};
            FT_New_Face(m_Library, m_Files[font].path.c_str(), index, &m_Opened[font]);
        }
        return m_Opened[font];
    }

    FcConfig* m_Config = nullptr;
    FcFontSet* m_Fonts = nullptr;
    FT_Library m_Library = nullptr;
    std::vector<FT_Face> m_Opened;
    /// Where each opened font lies, for the helpers to open it too.
    std::vector<FontFile> m_Files;
    std::unordered_map<char32_t, Character> m_Characters;
    std::array<HelperFaces, RenderingHelpers> m_Helpers;
    /// Made on the first call that renders side by side, and ended before the helpers' faces are closed.
    std::unique_ptr<WorkerCrew> m_Crew;
};

Font::Font() : m_Faces(std::make_unique<Faces>()) {}

Font::~Font() = default;

Font& Font::Default() {
    static Font font;
    return font;
}

float Font::Advance(char32_t code) {
    if (IsInvisible(code)) return 0;
    return m_Faces->Find(code == U'\t' ? U'\u3000' : code).advance;
}

GlyphBitmap Font::Render(const GlyphKey& key) {
    return HasPicture(key.code) ? RenderCharacter(m_Faces->Find(key.code), key) : GlyphBitmap();
}

std::vector<GlyphBitmap> Font::RenderAll(std::span<const GlyphKey> keys) {
    return m_Faces->RenderAll(keys);
}

} // namespace engine
