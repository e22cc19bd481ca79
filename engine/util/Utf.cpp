/*
 * Converts between UTF-8 and code points, and counts or cuts UTF-8 text by UTF-16 units. The
 * readers share NextCodePoint, which moves the offset on by at least one byte, so their loops end
 * whatever the bytes are. Bytes that cannot be decoded, and values that are no characters, become
 * ReplacementCharacter instead of an error.
 */
#include "engine/util/Utf.h"

#include <array>
#include <bit>

namespace engine {
namespace {

/// The lowest code point that needs as many bytes as the index.
constexpr std::array<char32_t, 5> FirstOfLength = {0, 0, 0x80, 0x800, 0x10000};

// Leaves out the surrogates, 0xD800 to 0xDFFF, which only have a meaning in pairs within UTF-16.
bool IsCharacter(char32_t codePoint) {
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

int UnitsOf(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

} // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. A single one marks a
    // continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return ReplacementCharacter;

    char32_t codePoint = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that does not fit is left unread, so the next call starts with it and a good
        // character after a broken one survives.
        if (offset == text.size() || (text[offset] & 0xC0) != 0x80) return ReplacementCharacter;
        codePoint = codePoint << 6 | (text[offset++] & 0x3F);
    }
    // Refuses forms longer than needed: 0xC0 0x80 decodes to 0, below the 0x80 at which two bytes
    // begin.
    return codePoint >= FirstOfLength[length] && IsCharacter(codePoint) ? codePoint : ReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t offset = 0; offset < text.size();) {
        codePoints += NextCodePoint(text, offset);
    }
    return codePoints;
}

std::string EncodeUtf8(char32_t codePoint) {
    if (!IsCharacter(codePoint)) codePoint = ReplacementCharacter;
    int length = 4;
    // Stops at 1 at the latest, since nothing is below that entry's 0.
    while (codePoint < FirstOfLength[length]) {
        --length;
    }
    std::string bytes(length, '\0');
    for (int index = length - 1; index > 0; --index) {
        bytes[index] = static_cast<char>(0x80 | (codePoint & 0x3F));
        codePoint >>= 6;
    }
    // For two bytes, 0xFF00 >> 2 is 0x3FC0; the cast keeps the low byte 0xC0, the lead mark, with
    // the remaining bits.
    bytes[0] = static_cast<char>(length == 1 ? codePoint : (0xFF00 >> length) | codePoint);
    return bytes;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        text += EncodeUtf8(codePoint);
    }
    return text;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        units += UnitsOf(NextCodePoint(text, offset));
    }
    return units;
}

std::string TruncateUtf16(std::string_view text, int maxUnits) {
    std::size_t kept = 0;
    for (std::size_t offset = 0; offset < text.size(); kept = offset) {
        maxUnits -= UnitsOf(NextCodePoint(text, offset));
        // Leaving here skips the loop's step, so `kept` still ends at the last character that
        // fitted.
        if (maxUnits < 0) break;
    }
    return std::string(text.substr(0, kept));
}

} // namespace engine
