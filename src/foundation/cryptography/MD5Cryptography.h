/*
 * Computes MD5 hashes of bytes in memory or of a whole file, and turns hash bytes into hex text.
 */
#pragma once

#include "engine/io/Files.h"
#include "engine/util/Digest.h"

namespace Cryptography::MD5Cryptography {

inline std::string GetByteHash(std::string_view data) {
    return engine::Digest::Md5(data);
}

/// Nothing when the file cannot be read.
inline std::optional<std::string> GetFileHash(const std::filesystem::path& path) {
    const auto bytes = engine::Files::Read(path);
    // Tests whether the read succeeded, not the length, so an empty file still gets a hash.
    return bytes ? std::optional(GetByteHash(*bytes)) : std::nullopt;
}

inline std::string ConvByteToString(std::string_view md5data) {
    return engine::Digest::Hex(md5data);
}

} // namespace Cryptography::MD5Cryptography
