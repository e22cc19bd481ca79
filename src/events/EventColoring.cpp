/*
 * Turns colour texts into colours for graphics. ParseHtmlColor widens the short form with alpha
 * and leaves the rest to Color::Parse; both setters go through it and write only after a
 * successful parse.
 */
#include "events/EventColoring.h"

#include "engine/ui/graphics/Graphic.h"

namespace {

constexpr size_t ShortFormWithAlpha = 5; // "#rgba"

/// "#rgba" as "#rrggbbaa", the one short form that Color::Parse does not read.
std::string Widened(std::string_view text) {
    std::string wide = "#";
    // Doubles each digit after the "#": "#f80c" becomes "#ff8800cc".
    for (const char digit : text.substr(1)) {
        wide += digit;
        wide += digit;
    }
    return wide;
}

} // namespace

std::optional<Color> EventColoring::ParseHtmlColor(std::string_view text) {
    if (text.size() == ShortFormWithAlpha && text.front() == '#') return Color::Parse(Widened(text));
    return Color::Parse(text);
}

void EventColoring::SetTargetsColor(const Ref<Graphic>& graphic, std::string_view text) {
    if (!graphic) return;
    if (const auto color = ParseHtmlColor(text)) graphic->color = *color;
}

void EventColoring::SetTargetsListColor(const std::vector<Ref<Graphic>>& graphics, std::string_view text) {
    if (graphics.empty()) return;
    // Parsed once for the whole list; null entries are passed over below.
    const auto color = ParseHtmlColor(text);
    if (!color) return;
    for (const auto& graphic : graphics) {
        if (graphic) graphic->color = *color;
    }
}
