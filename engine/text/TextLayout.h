#pragma once

#include "engine/text/Alignment.h"
#include "engine/text/RichText.h"

namespace engine {

/// How a text is set.
struct TextStyle {
    float size = 28;
    float lineSpacing = 1; ///< A factor on the usual distance between lines.
    Alignment align = Alignment::MiddleCenter;
    bool bold = false;
    bool wrap = true;
    bool shrink = false; ///< Makes the letters smaller, down to half their size, until the text fits its box.

    bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter {
    char32_t code = 0;
    Vec2 pen{0}; ///< On the baseline, from the box's upper left corner; y is up, so it is negative inside the box.
    float advance = 0;
    float size = 0;
    std::optional<Color> color;
    bool bold = false;
    int line = 0;
};

/// A text broken into lines and placed in a box. Every character has an entry, line feeds and spaces too.
struct TextLayout {
    std::vector<PlacedCharacter> characters;
    Vec2 extent{0};
    int lineCount = 0;
    Vec2 endPen{0}; ///< Where a further character would go.
    bool overflows = false;
};

TextLayout LayOutText(const StyledText& text, const TextStyle& style, Vec2 box);

/// The room that a text takes at its full size, with lines no longer than `width` when it wraps.
Vec2 MeasureText(const StyledText& text, const TextStyle& style, float width = std::numeric_limits<float>::max());

} // namespace engine
