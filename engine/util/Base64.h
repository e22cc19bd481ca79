#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, with padding.
namespace engine::Base64 {

std::string Encode(std::string_view bytes);
/// Gives nothing when TEXT is not Base64.
std::optional<std::string> Decode(std::string_view text);

} // namespace engine::Base64
