#pragma once

#include <string>
#include <string_view>

/// Checksums of bytes. Neither is fit to protect a secret.
namespace engine::Digest {

/// The raw digest, of 20 bytes.
std::string Sha1(std::string_view bytes);
/// The raw digest, of 16 bytes.
std::string Md5(std::string_view bytes);
/// Two lower-case digits for each byte.
std::string Hex(std::string_view bytes);

inline std::string Sha1Hex(std::string_view bytes) {
    return Hex(Sha1(bytes));
}
inline std::string Md5Hex(std::string_view bytes) {
    return Hex(Md5(bytes));
}

} // namespace engine::Digest
