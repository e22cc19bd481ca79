/*
 * Turns text into a list of characters that each carry their own size, colour and boldness.
 * ParseRichText walks the decoded text and has ReadTag try each position: a recognised tag is
 * skipped and changes the set of open tags, while any other character is emitted in the style
 * those tags give it. A tag that is refused therefore shows as written, and EscapeMarkup relies on
 * that.
 */
#include "engine/text/RichText.h"

#include "engine/util/Utf.h"

#include <charconv>

namespace engine {
namespace {

// Counts both brackets: a '<' whose '>' is not among these 32 characters is ordinary text.
constexpr size_t LongestTag = 32;
constexpr int LargestSize = 500;
constexpr std::string_view WordJoiner = "\u2060";

std::optional<Color> ParseColor(std::string_view text) {
    static const std::map<std::string_view, std::string_view> named = {
        {"black", "#000000"},  {"blue", "#0000ff"},  {"brown", "#a52a2a"},   {"cyan", "#00ffff"}, {"gray", "#808080"},
        {"green", "#008000"},  {"grey", "#808080"},  {"magenta", "#ff00ff"}, {"red", "#ff0000"},  {"orange", "#ffa500"},
        {"purple", "#800080"}, {"white", "#ffffff"}, {"yellow", "#ffff00"}};
    const auto found = named.find(text);
    return Color::Parse(found == named.end() ? text : found->second);
}

std::optional<float> ParseSize(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // The whole value has to be a positive number, so "24px" and "0" are refused. 9999 becomes
    // 500, but a number too large for an int is refused rather than capped.
    if (error != std::errc() || end != text.data() + text.size() || size <= 0) return std::nullopt;
    return static_cast<float>(std::min(size, LargestSize));
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Opens or closes a tag, given in lower case. False when it is not one of ours.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open(m_Bold, std::optional(true));
        if (tag == "/b") return Close(m_Bold);
        if (tag == "/size") return Close(m_Sizes);
        if (tag == "/color") return Close(m_Colors);
        if (tag.starts_with("size=")) return Open(m_Sizes, ParseSize(ValueOf(tag)));
        if (tag.starts_with("color=")) return Open(m_Colors, ParseColor(ValueOf(tag)));
        return false;
    }

    StyledCharacter Style(char32_t code) const {
        StyledCharacter character{.code = code, .bold = !m_Bold.empty()};
        if (!m_Sizes.empty()) character.size = m_Sizes.back();
        if (!m_Colors.empty()) character.color = m_Colors.back();
        return character;
    }

private:
    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        // A closing tag with nothing to close is refused, so it shows as text.
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    // Each kind of tag has its own stack, so different kinds may close in any order, and an inner
    // value hides the outer one until it is closed. For bold only the depth counts.
    std::vector<bool> m_Bold;
    std::vector<float> m_Sizes;
    std::vector<Color> m_Colors;
};

/// Applies the tag that `rest` starts with and answers its length, or 0 when there is none.
size_t ReadTag(std::u32string_view rest, OpenTags& tags) {
    if (!rest.starts_with(U'<')) return 0;
    const size_t end = rest.substr(0, LongestTag).find(U'>');
    if (end == std::u32string_view::npos) return 0;

    std::string tag = EncodeUtf8(rest.substr(1, end - 1));
    std::erase(tag, '"');
    for (char& letter : tag) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    // For "<b>" the bracket is found at 2, the tag is "b" and the length is 3.
    return tags.Apply(tag) ? end + 1 : 0;
}

} // namespace

StyledText ParsePlainText(std::string_view text) {
    StyledText result;
    for (const char32_t code : DecodeUtf8(text)) {
        result.push_back({.code = code});
    }
    return result;
}

StyledText ParseRichText(std::string_view text) {
    const std::u32string codes = DecodeUtf8(text);
    StyledText result;
    OpenTags tags;
    for (std::u32string_view rest = codes; !rest.empty();) {
        const size_t tagLength = ReadTag(rest, tags);
        if (tagLength == 0) result.push_back(tags.Style(rest.front()));
        rest.remove_prefix(std::max<size_t>(tagLength, 1));
    }
    return result;
}

std::string EscapeMarkup(std::string_view text) {
    // The word joiner is invisible, and no tag starts with it.
    std::string result;
    // Going byte by byte works because '<' never occurs inside a longer UTF-8 sequence. In "<b>"
    // the joiner lands before the b, so Apply gets a name it does not know and ReadTag answers 0.
    for (const char letter : text) {
        result += letter;
        if (letter == '<') result += WordJoiner;
    }
    return result;
}

} // namespace engine
