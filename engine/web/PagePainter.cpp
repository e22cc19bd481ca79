/*
 * Answers litehtml's requests to measure and draw, and turns the drawing into two lists, filled
 * boxes and text runs. create_font stores a Face and hands out its address, which text_width and
 * draw_text turn back into the Face. Layout cuts text with split_text and sizes the pieces with
 * text_width; draw_text later receives them with their places and joins neighbours into one run.
 * Backgrounds, borders, list markers and underlines go through Fill, which drops what could not be
 * seen.
 */
#include "engine/web/PagePainter.h"

#include "engine/graphics/Pixel.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaking.h"
#include "engine/util/Utf.h"

namespace engine {
namespace {

constexpr int DefaultFontSize = 24;
constexpr int LargestFontSize = 200;
constexpr int BoldWeight = 600;
constexpr int UnderlineWidth = 2;
constexpr float PixelsPerPoint = 96.0f / 72;

Rect ToRect(const litehtml::position& place) {
    return Rect::FromCorners({place.left(), place.top()}, {place.right(), place.bottom()});
}

Color FromWeb(litehtml::web_color color) {
    return ToColor({color.red, color.green, color.blue, color.alpha});
}

// The next piece must start exactly where the run ends: a run at x 10 with width 30 goes on only
// at x 40. A gap, another line or another style starts a new run.
bool Continues(const WebPage::Run& run, const WebPage::Run& next) {
    return run.place.y == next.place.y && run.place.x + run.place.width == next.place.x && run.size == next.size &&
           run.bold == next.bold && ToPixel(run.color) == ToPixel(next.color);
}

} // namespace

PagePainter::Handle PagePainter::create_font(const char*, int size, int weight, litehtml::font_style,
                                             unsigned decoration, litehtml::font_metrics* metrics) {
    // A page may ask for any size; the limits rule out zero, negative and giant letters.
    size = std::clamp(size, 1, LargestFontSize);
    metrics->height = size;
    metrics->ascent = static_cast<int>(size * Font::Ascent);
    // Taken as the rest, so that ascent and descent add up to the height even though the ascent
    // was cut to a whole number.
    metrics->descent = size - metrics->ascent;
    metrics->x_height = size / 2;
    // Asks litehtml to draw the spaces too. Without them the words of a line would not touch, and
    // Continues would keep them apart.
    metrics->draw_spaces = true;
    const TextStyle style{.size = static_cast<float>(size), .bold = weight >= BoldWeight, .wrap = false};
    const bool isUnderlined = (decoration & litehtml::font_decoration_underline) != 0;
    // A deque leaves its entries in place when one is added at the end, so the handles given out
    // earlier stay valid.
    return reinterpret_cast<Handle>(&m_Faces.emplace_back(style, isUnderlined));
}

// Adds up the advances for size 1 and rounds once at the end, so that rounding errors do not pile
// up. Ten letters of 0.55 at size 24 give 132; rounded one by one they would give 130.
int PagePainter::text_width(const char* text, Handle font) {
    float width = 0;
    for (const char32_t code : DecodeUtf8(text)) {
        if (!IsInvisible(code)) width += Font::Default().Advance(code);
    }
    return static_cast<int>(std::lround(width * reinterpret_cast<const Face*>(font)->style.size));
}

void PagePainter::split_text(const char* text, const Sink& onWord, const Sink& onSpace) {
    const std::u32string codes = DecodeUtf8(text);
    const std::vector<bool> breaks = FindBreakOpportunities(codes).preferred;
    std::u32string word;
    const auto endWord = [&] {
        // The exchange empties the word for the next one. The encoded text lives only until the
        // callback returns.
        if (!word.empty()) onWord(EncodeUtf8(std::exchange(word, {})).c_str());
    };
    for (size_t index = 0; index < codes.size(); ++index) {
        // Spaces, tabs and line ends are reported one at a time, and end the word before them.
        if (codes[index] <= U' ') {
            endWord();
            onSpace(EncodeUtf8(codes[index]).c_str());
            continue;
        }
        // A break lies before its character, so the word so far goes out and this character starts
        // the next.
        if (breaks[index]) endWord();
        word += codes[index];
    }
    endWord();
}

void PagePainter::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                            const litehtml::position& place) {
    const Face& face = *reinterpret_cast<const Face*>(font);
    // Each piece brings its own line, even if its text joins an earlier run; the lines of touching
    // pieces touch as well.
    if (face.isUnderlined) Fill({place.x, place.bottom() + UnderlineWidth, place.width, UnderlineWidth}, color);
    WebPage::Run run{ToRect(place), FromWeb(color), text, face.style.size, face.style.bold};
    if (runs.empty() || !Continues(runs.back(), run)) {
        runs.push_back(std::move(run));
        return;
    }
    runs.back().text += run.text;
    // Adding the widths is enough because the pieces touch: 10 to 40 and 40 to 45 become 10 to 45.
    runs.back().place.width += run.place.width;
}

void PagePainter::draw_list_marker(Handle, const litehtml::list_marker& marker) {
    Fill(marker.pos, marker.color);
}

void PagePainter::draw_background(Handle, const litehtml::background_paint& paint) {
    Fill(paint.clip_box, paint.color);
}

void PagePainter::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place, bool) {
    const auto draw = [this](const litehtml::border& border, const litehtml::position& strip) {
        // None and hidden are the lowest border styles, so whatever is above them shows. Dotted
        // and dashed ones come out as solid strips.
        if (border.style > litehtml::border_style_hidden) Fill(strip, border.color);
    };
    draw(borders.left, {place.x, place.y, borders.left.width, place.height});
    draw(borders.top, {place.x, place.y, place.width, borders.top.width});
    // The far strips lie inside the box: with x 10, width 100 and a border of 3, this one starts
    // at 107.
    draw(borders.right, {place.right() - borders.right.width, place.y, borders.right.width, place.height});
    draw(borders.bottom, {place.x, place.bottom() - borders.bottom.width, place.width, borders.bottom.width});
}

void PagePainter::get_client_rect(litehtml::position& client) const {
    client = {0, 0, static_cast<int>(viewSize.x), static_cast<int>(viewSize.y)};
}

void PagePainter::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = static_cast<int>(viewSize.x);
    media.height = media.device_height = static_cast<int>(viewSize.y);
}

int PagePainter::pt_to_px(int points) const {
    // Cuts the fraction: 12 points give 16 pixels, and 11 points give 14.
    return static_cast<int>(points * PixelsPerPoint);
}

int PagePainter::get_default_font_size() const {
    return DefaultFontSize;
}

void PagePainter::Fill(const litehtml::position& place, litehtml::web_color color) {
    if (color.alpha > 0 && place.width > 0 && place.height > 0) boxes.push_back({ToRect(place), FromWeb(color)});
}

} // namespace engine
