/*
 * Computes SHA-1 and MD5 digests through one OpenSSL call and writes bytes as hexadecimal digits.
 */
#include "engine/util/Digest.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace engine::Digest {
namespace {

std::string Compute(const EVP_MD* kind, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    // EVP_Digest returns 0 on failure, and otherwise sets the size to the digest's true length,
    // which may be less than the array holds.
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr)) {
        throw std::runtime_error("the system's crypto library cannot compute a digest");
    }
    return {digest.begin(), digest.begin() + size};
}

} // namespace

std::string Sha1(std::string_view bytes) {
    return Compute(EVP_sha1(), bytes);
}

std::string Md5(std::string_view bytes) {
    return Compute(EVP_md5(), bytes);
}

std::string Hex(std::string_view bytes) {
    std::string digits;
    for (const char byte : bytes) {
        // Where char is signed, the byte 0xff would be -1 without the cast and be written with a
        // minus sign.
        digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return digits;
}

} // namespace engine::Digest
