/*
 * Small helpers for trimming, splitting, replacing, parsing and escaping text. The parsers share
 * ParseNumber, which trims first and gives nothing unless all that remains is one number;
 * ReplaceAll is built on Split. They work on bytes and keep no state.
 */
#include "engine/util/Strings.h"

#include "engine/text/LineBreaking.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts no plus sign, so one is taken off. In "+-5" it is left on, or the text
    // would pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Stopping early is a failure as well, so "12px" gives nothing, and so does a number too large
    // for its type.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    // A text of nothing but white space has no first character to start from, and substr would
    // throw at npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at the front forever, so the text is then kept as one
    // piece.
    while (!separator.empty()) {
        const std::size_t found = text.find(separator);
        if (found == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
    // The rest is added even when empty: "a,,b," gives "a", "", "b" and "", and an empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty FROM leaves the text unchanged, and what is put in is not searched again.
    return fmt::to_string(fmt::join(Split(text, from), to));
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Only ASCII letters change, so the bytes of longer UTF-8 characters stay intact.
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view SafeMarks = "-._~";
    // The phrase marks of our texts mean nothing to a mailer or a web page.
    std::string escaped;
    for (const char character : WithoutPhraseMarks(text)) {
        const auto byte = static_cast<unsigned char>(character);
        // The test for ASCII keeps the locale from letting other bytes through. A character of
        // several bytes is escaped byte by byte: "é" in UTF-8 becomes "%C3%A9".
        const bool isSafe = (byte < 0x80 && std::isalnum(byte)) || SafeMarks.find(character) != std::string_view::npos;
        escaped += isSafe ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace engine
