#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

constexpr float LineGap = 0.3f;
constexpr float Tolerance = 0.5f;
constexpr float ShrinkStep = 0.04f;
constexpr float SmallestShrink = 0.5f;
/// A line that ends between phrases before this share of its width is short.
constexpr float ShortLineShare = 0.5f;

struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float size = 0;
    float baseline = 0; ///< Below the top of the first line.
};

/// Breaks a text into lines at one scale, and then places them.
class Typesetter {
public:
    Typesetter(const StyledText& text, const BreakOpportunities& breaks, const TextStyle& style, float scale,
               float width)
        : m_Style(style), m_Breaks(breaks), m_PlainSize(style.size * scale) {
        for (const StyledCharacter& character : text) {
            const float size = character.size.value_or(style.size) * scale;
            m_Characters.push_back({.code = character.code,
                                    .advance = Font::Default().Advance(character.code) * size,
                                    .size = size,
                                    .color = character.color,
                                    .bold = character.bold || style.bold});
        }
        for (size_t begin = 0; begin < text.size(); begin = m_Lines.back().end) {
            AddLine(begin, FindLineEnd(begin, width));
        }
        if (text.empty() || text.back().code == U'\n') AddLine(text.size(), text.size());
    }

    Vec2 Extent() const { return m_Extent; }

    bool Fits(Vec2 box) const {
        return m_Characters.empty() || (m_Extent.x <= box.x + Tolerance && m_Extent.y <= box.y + Tolerance);
    }

    TextLayout Place(Vec2 box) && {
        TextLayout layout{.extent = m_Extent, .overflows = !Fits(box)};
        const Vec2 share = SpareRoomBefore(m_Style.align);
        for (const Line& line : m_Lines) {
            Vec2 pen((box.x - line.width) * share.x, -(box.y - m_Extent.y) * share.y - line.baseline);
            for (size_t index = line.begin; index < line.end; ++index) {
                m_Characters[index].pen = pen;
                m_Characters[index].line = layout.lineCount;
                pen.x += m_Characters[index].advance;
            }
            layout.endPen = pen;
            ++layout.lineCount;
        }
        layout.characters = std::move(m_Characters);
        return layout;
    }

private:
    /// Ends a line between phrases where it can, else where the rules allow, else where it is full. A paragraph that
    /// fits in two lines is set in two, even where that takes a break inside a phrase, rather than break a short first
    /// line off before a phrase too long for the rest of the line, which would leave it in three.
    size_t FindLineEnd(size_t begin, float width) const {
        size_t lastPreferred = begin;
        size_t lastAllowed = begin;
        float used = 0;
        for (size_t index = begin; index < m_Characters.size(); ++index) {
            const char32_t code = m_Characters[index].code;
            if (code == U'\n') return index + 1;
            used += m_Characters[index].advance;
            if (!m_Style.wrap || index == begin) continue;
            if (m_Breaks.preferred[index]) lastPreferred = index;
            if (m_Breaks.allowed[index]) lastAllowed = index;
            if (used <= width + Tolerance || IsSpace(code)) continue;
            if (IsShortFirstOfThree(begin, lastPreferred, width) && RestFitsOneLine(lastAllowed, width)) {
                return lastAllowed;
            }
            if (lastPreferred > begin) return lastPreferred;
            return lastAllowed > begin ? lastAllowed : index;
        }
        return m_Characters.size();
    }

    /// Whether ending the line at the phrase break `end` would leave a short line and two more after it, where the
    /// paragraph fits in two.
    bool IsShortFirstOfThree(size_t begin, size_t end, float width) const {
        if (WidthBetween(begin, ParagraphEnd(begin)) > 2 * width + Tolerance) return false;
        if (end > begin && WidthBetween(begin, end) >= width * ShortLineShare) return false;
        return !RestFitsOneLine(end, width);
    }

    bool RestFitsOneLine(size_t begin, float width) const {
        return WidthBetween(begin, ParagraphEnd(begin)) <= width + Tolerance;
    }

    /// The line feed that ends the paragraph, or the text's end.
    size_t ParagraphEnd(size_t begin) const {
        size_t end = begin;
        while (end < m_Characters.size() && m_Characters[end].code != U'\n') {
            ++end;
        }
        return end;
    }

    float WidthBetween(size_t begin, size_t end) const {
        float width = 0;
        for (size_t index = begin; index < end; ++index) {
            width += m_Characters[index].advance;
        }
        return width;
    }

    /// Spaces at which a line was wrapped hang outside it.
    size_t VisibleEnd(size_t begin, size_t end) const {
        if (end == m_Characters.size()) return end;
        while (end > begin && IsSpace(m_Characters[end - 1].code)) {
            --end;
        }
        return end;
    }

    void AddLine(size_t begin, size_t end) {
        Line line{.begin = begin, .end = end};
        for (size_t index = begin, last = VisibleEnd(begin, end); index < last; ++index) {
            line.width += m_Characters[index].advance;
            if (m_Characters[index].code != U'\n') line.size = std::max(line.size, m_Characters[index].size);
        }
        if (line.size == 0) line.size = m_PlainSize;

        float top = 0;
        if (!m_Lines.empty()) {
            const Line& above = m_Lines.back();
            top = m_Extent.y - above.size + above.size * (1 + LineGap) * m_Style.lineSpacing;
        }
        line.baseline = top + line.size * Font::Ascent;
        m_Extent = Vec2(std::max(m_Extent.x, line.width), top + line.size);
        m_Lines.push_back(line);
    }

    const TextStyle& m_Style;
    const BreakOpportunities& m_Breaks;
    float m_PlainSize;
    std::vector<PlacedCharacter> m_Characters;
    std::vector<Line> m_Lines;
    Vec2 m_Extent{0};
};

BreakOpportunities FindBreaks(const StyledText& text, const TextStyle& style) {
    if (!style.wrap) return {std::vector<bool>(text.size()), std::vector<bool>(text.size())};
    std::u32string codes;
    codes.reserve(text.size());
    for (const StyledCharacter& character : text) {
        codes += character.code;
    }
    return FindBreakOpportunities(codes);
}

} // namespace

TextLayout LayOutText(const StyledText& text, const TextStyle& style, Vec2 box) {
    const BreakOpportunities breaks = FindBreaks(text, style);
    for (float scale = 1;; scale -= ShrinkStep) {
        Typesetter typesetter(text, breaks, style, scale, box.x);
        const bool canShrink = style.shrink && scale - ShrinkStep >= SmallestShrink;
        if (!canShrink || typesetter.Fits(box)) return std::move(typesetter).Place(box);
    }
}

Vec2 MeasureText(const StyledText& text, const TextStyle& style, float width) {
    return Typesetter(text, FindBreaks(text, style), style, 1, width).Extent();
}

} // namespace engine
