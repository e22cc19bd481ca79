/*
 * Splits the inside of a tag into its name, its kind and its attributes. The constructor does all
 * the parsing, and Attribute only searches the result. Attributes are read for user tags alone; a
 * system tag keeps just its name and its full text.
 */
#include "ui/hud/message/TagData.h"

#include "engine/util/Strings.h"

#include <algorithm>
#include <array>

namespace {

constexpr auto NotFound = std::string_view::npos;
constexpr std::array<std::string_view, 2> Quotes{"\"", "”"};
/// In the order of UserTagType, from Wait on.
constexpr std::array UserTagNames{"wait", "quake", "flash", "ballon", "surface", "BGM", "SE"};

struct Quote {
    size_t begin;
    size_t end;
};

/// A straight quote is preferred, wherever it stands.
std::optional<Quote> FindQuote(std::string_view text, size_t from) {
    for (const std::string_view quote : Quotes) {
        if (const size_t at = text.find(quote, from); at != NotFound) return Quote{at, at + quote.size()};
    }
    return std::nullopt;
}

// Takes the name before the equals sign and the value between the first two quotes, and ignores
// what follows, such as a closing slash. Without an equals sign or a second quote both parts stay
// empty.
TagData::TagAttribute ReadAttribute(const std::string& text) {
    const size_t equals = text.find('=');
    const auto opening = FindQuote(text, 1);
    const auto closing = opening ? FindQuote(text, opening->end) : std::nullopt;
    if (equals == NotFound || !closing) return {};
    return {text.substr(0, equals), text.substr(opening->end, closing->begin - opening->end)};
}

} // namespace

TagData::TagData(std::string tagString) : TagString(std::move(tagString)) {
    const size_t nameEnd = TagString.find_first_of(" =");
    TagName = TagString.substr(0, nameEnd == NotFound && IsSelfClosing() ? TagString.size() - 1 : nameEnd);

    const auto known = std::ranges::find(UserTagNames, TagName);
    if (known == UserTagNames.end()) return;
    // System is 0, so positions are shifted by one: "wait" at 0 becomes Wait, which is 1.
    m_UserTagType = static_cast<UserTagType>(known - UserTagNames.begin() + 1);
    if (nameEnd == NotFound) return;

    // A direct value ends at a space, or else before the last character, which is taken for the closing slash.
    const size_t space = TagString.find(' ');
    // The value is stored under the tag's own name, which is how OpenTag finds the type of a
    // ballon tag.
    if (TagString[nameEnd] == '=')
        TagAttributeList.push_back(ReadAttribute(TagString.substr(0, std::min(space, TagString.size() - 1))));
    if (space == NotFound) return;
    // A value cannot contain a space, since the split would part its quotes.
    for (const std::string& piece : engine::Split(TagString.substr(space + 1), " ")) {
        TagAttributeList.push_back(ReadAttribute(piece));
    }
}

std::optional<std::string> TagData::Attribute(std::string_view name) const {
    const auto found = std::ranges::find(TagAttributeList.rbegin(), TagAttributeList.rend(), name, &TagAttribute::Name);
    return found == TagAttributeList.rend() ? std::nullopt : std::optional(found->Param);
}
