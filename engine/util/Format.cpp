/*
 * Fills numbered places in a pattern with numbers, dates and texts. FormatList walks the pattern
 * and passes what stands between braces to Fill, which splits it into index, width and style, has
 * the argument write itself, and pads the result. Numbers go through WriteNumber, which picks a
 * layout by the style's letter or by its picture, and LayOut does the rounding and places the
 * digits. A place that Fill refuses is copied as plain text.
 */
#include "engine/util/Format.h"

#include "engine/util/Strings.h"
#include "engine/util/Utf.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr auto NotFound = std::string_view::npos;
// Caps the widths and digit counts that a pattern can ask for, so that a mistyped number does not
// produce a huge text.
constexpr int MaxWidth = 99;
constexpr int DefaultDecimals = 2;

/// How the digits of a number are laid out.
struct NumberLayout {
    // The least number of digits before the point, filled up with zeros; 0 lets 0.5 be written as
    // ".5".
    int wholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool hasCommas = false;
};

std::string LayOut(long double value, const NumberLayout& layout) {
    // Halves round away from zero, as players expect. The nudge makes up for 0.15 being stored as 0.1499...
    const long double scale = std::pow(10.0L, layout.maxDecimals);
    const long double nudge = value == std::trunc(value) ? 0 : 1e-9L;
    // Moves the wanted decimals in front of the point and rounds once. 1234.5 with two decimals
    // becomes 123450, which is split again into "1234" and "50" below.
    const long double scaled = std::round(std::abs(value) * scale + nudge);
    // The width guarantees enough digits to split: 0.05 with two decimals is 5, written as "005",
    // which gives "0" and "05".
    std::string whole = fmt::format("{:0{}.0f}", scaled, std::max(layout.wholeDigits + layout.maxDecimals, 1));
    std::string decimals = whole.substr(whole.size() - layout.maxDecimals);
    whole.resize(whole.size() - layout.maxDecimals);

    // Drops the zeros at the end that the layout does not insist on.
    while (std::ssize(decimals) > layout.minDecimals && decimals.back() == '0') {
        decimals.pop_back();
    }
    // Goes from right to left, so that a new comma does not shift the places still to come:
    // 1234567 becomes 1234,567 and then 1,234,567. The place is signed, so it can fall below zero
    // and end the loop.
    for (auto place = std::ssize(whole) - 3; layout.hasCommas && place > 0; place -= 3) {
        whole.insert(place, ",");
    }
    // The sign depends on the rounded number too: -0.001 with two decimals is "0.00", without a
    // minus.
    return (value < 0 && scaled != 0 ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::string WritePicture(long double value, std::string_view style) {
    // The style must hold at least one 0 or #, which WriteNumber checks first. The picture runs
    // from the first to the last of them, and the text around it is copied.
    const std::size_t first = style.find_first_of("0#");
    const std::size_t end = style.find_last_of("0#") + 1;
    const std::string_view picture = style.substr(first, end - first).substr(0, MaxWidth);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()));

    // A 0 is a digit that must be written and a # one that may be. "#,0.0#" has one whole digit,
    // one to two decimals and commas, so 1234.5 becomes "1,234.5".
    const NumberLayout layout = {.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                                 .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                                 .maxDecimals = static_cast<int>(decimals.size()),
                                 .hasCommas = whole.find(',') != NotFound};
    return fmt::format("{}{}{}", style.substr(0, first), LayOut(value, layout), style.substr(end));
}

template <class Number>
std::string WriteNumber(Number value, std::string_view style) {
    // Infinity and NaN have no digits to lay out and are written plainly.
    if (style.empty() || !std::isfinite(value)) return fmt::to_string(value);

    const auto given = ParseInt(style.substr(1));
    const int digits = std::clamp(given.value_or(1), 1, MaxWidth);
    const int decimals = std::clamp(given.value_or(DefaultDecimals), 0, MaxWidth);
    // A letter counts only when it stands alone or before a number. "day 0" therefore is a picture
    // with text around it and not the style D.
    const std::string letter = given || style.size() == 1 ? ToLower(style.substr(0, 1)) : "";
    if (letter == "d") return LayOut(value, {.wholeDigits = digits});
    if (letter == "f" || letter == "n") return LayOut(value, {1, decimals, decimals, letter == "n"});
    if (letter == "x") {
        const std::string hexadecimal = fmt::format("{:0{}X}", std::llround(static_cast<long double>(value)), digits);
        // The case of the letter chooses the case of the digits: 255 is "00FF" with X4 and "00ff"
        // with x4.
        return style.front() == 'x' ? ToLower(hexadecimal) : hexadecimal;
    }
    return style.find_first_of("0#") != NotFound ? WritePicture(value, style) : fmt::to_string(value);
}

/// A positive width aligns to the right, a negative one to the left.
std::string Pad(const std::string& text, int width) {
    // The clamp comes before the absolute value because that of the lowest int does not fit in an
    // int. A text longer than the width is kept whole.
    const int missing = std::abs(std::clamp(width, -MaxWidth, MaxWidth)) - Utf16Length(text);
    const std::string spaces(std::max(missing, 0), ' ');
    return width < 0 ? text + spaces : spaces + text;
}

/// PLACE is what stands between the braces.
std::optional<std::string> Fill(std::string_view place, std::span<const FormatArgument> arguments) {
    // The colon is sought first, so that a comma in the style is not taken for a width: "0:#,0"
    // has index 0 and style "#,0", while "0,-8:F1" has width -8.
    const std::size_t colon = place.find(':');
    const std::string_view head = place.substr(0, colon);
    const std::size_t comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == NotFound ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    return Pad(arguments[*index].ToString(colon == NotFound ? "" : place.substr(colon + 1)), *width);
}

/// The double with the same shortest decimal form, so that 0.1f is not written as 0.10000000149.
double Widen(float value) {
    const std::string digits = fmt::to_string(value);
    // Stays in place if the digits cannot be read back, since from_chars then leaves its target
    // alone.
    double wide = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

} // namespace

FormatArgument::FormatArgument(float value) : m_Value(Widen(value)) {}

std::string FormatArgument::ToString(std::string_view style) const {
    if (const auto* integer = std::get_if<std::int64_t>(&m_Value)) return WriteNumber(*integer, style);
    if (const auto* real = std::get_if<double>(&m_Value)) return WriteNumber(*real, style);
    if (const auto* time = std::get_if<DateTime>(&m_Value)) {
        return style.empty() ? time->ToString() : time->ToString(style);
    }
    // Only the text is left of the variant's types.
    return std::get<std::string>(m_Value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const bool isEscape = pattern.starts_with("{{") || pattern.starts_with("}}");
        const std::size_t close = !isEscape && pattern.front() == '{' ? pattern.find('}') : NotFound;
        // Without a closing brace, or at an escape, nothing is filled and the character is copied
        // below.
        const auto filled = close == NotFound ? std::nullopt : Fill(pattern.substr(1, close - 1), arguments);
        if (filled) {
            // The filled text goes straight to the result and is not searched again, so braces
            // inside an argument stay as they are.
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            // After a refused place only its opening brace is passed over, so a good place further
            // on is still filled: "{a{0}" writes "{a" and then the argument. Of a doubled brace
            // one is written and both are passed over.
            pattern.remove_prefix(isEscape ? 2 : 1);
        }
    }
    return text;
}

} // namespace engine
