#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What a byte that is not valid UTF-8 reads as.
constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Reads the character at OFFSET, which must lie inside TEXT, and moves OFFSET past it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

/// The length in UTF-16 units, which is what limits on names and messages count.
int Utf16Length(std::string_view text);
/// The longest start of TEXT that has at most MAXUNITS UTF-16 units. No character is cut in two.
std::string TruncateUtf16(std::string_view text, int maxUnits);

} // namespace engine
