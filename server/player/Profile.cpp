/*
 * Checks text by its UTF-8 bytes: control characters, blank text and too many UTF-16 units make it
 * unacceptable, and for a name that ends in NameRejected.
 */
#include "server/player/Profile.h"

#include "server/core/Refusal.h"

namespace server {
namespace {

constexpr int NameRejected = 3002;

/// How many UTF-16 units a byte of valid UTF-8 adds.
int UnitsOfByte(unsigned char byte) {
    // A four-byte character takes a surrogate pair: its lead byte counts 2, its three continuation
    // bytes 0.
    if (byte >= 0xF0) return 2;
    return (byte & 0xC0) == 0x80 ? 0 : 1;
}

// Empty text counts as blank, so it is refused too.
bool IsBlank(std::string_view text) {
    constexpr std::string_view WideSpace = "　";
    while (text.starts_with(' ') || text.starts_with(WideSpace)) {
        text.remove_prefix(text.starts_with(' ') ? 1 : WideSpace.size());
    }
    return text.empty();
}

} // namespace

bool IsAcceptableText(const std::string& text, int maxLength) {
    int length = 0;
    for (const unsigned char byte : text) {
        if (byte < ' ' || byte == 0x7F) return false;
        length += UnitsOfByte(byte);
    }
    return length <= maxLength && !IsBlank(text);
}

void RequireGoodName(const std::string& name) {
    Require(IsAcceptableText(name, Profile::MaxNameLength), NameRejected);
}

} // namespace server
