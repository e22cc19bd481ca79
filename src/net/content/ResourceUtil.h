#pragma once

#include <string>
#include <string_view>

/// Texts that identify content.
namespace ResourceUtil {

/// 40 lower-case hexadecimal digits.
std::string EncodingSHA1(std::string_view bytes);
std::string Base64Encoding(std::string_view text);
/// 32 random hexadecimal digits.
std::string GetGUID();

} // namespace ResourceUtil
