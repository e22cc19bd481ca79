#pragma once

#include <optional>
#include <string>

/// The backup file's cipher: Rijndael with 256-bit blocks in CBC mode, padded with zeros. Both operations give nothing
/// unless the key and the vector have 32 bytes each.
namespace AesCryptography {

/// In bits.
constexpr size_t BlockSize = 256;
constexpr size_t KeySize = 256;

/// The settings "backup_key" and "backup_vector", each 32 letters and digits; without them, the built-in pair.
std::string AesKey();
std::string AesInitVector();

std::optional<std::string> Encrypt(std::string binData);
/// The padding stays on.
std::optional<std::string> Decrypt(std::string binData);

} // namespace AesCryptography
