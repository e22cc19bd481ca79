#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// TEXT without the ASCII white space at its ends.
std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

/// These take a whole text, with an optional sign and white space around it, or give nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Percent-encodes everything but letters, digits and "-._~", and leaves out zero-width spaces.
std::string EscapeUrl(std::string_view text);

} // namespace engine
