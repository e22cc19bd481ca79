#pragma once

#include <string>

/// Spells a text in an alphabet of 32 letters, five bits to a letter. It hides nothing.
namespace Cryptography::AlphaCryptography {

std::string Encode(std::string_view text);
/// A letter that is not in the alphabet stands for five ones.
std::string Decode(std::string_view str);

} // namespace Cryptography::AlphaCryptography
