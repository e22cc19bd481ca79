/*
 * Makes random secrets from OpenSSL's generator and hashes them for storage. The hash has no salt,
 * so the same secret gives the same text and can serve as a lookup key.
 */
#include "server/core/Secrets.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server {

std::string NewSecret(int length) {
    constexpr std::string_view Alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::vector<unsigned char> noise(length);
    if (RAND_bytes(noise.data(), length) != 1) throw std::runtime_error("the system has no randomness to give");

    std::string secret;
    for (const unsigned char byte : noise) {
        // The alphabet has 32 characters and 256 is a multiple of 32, so the remainder favours
        // none of them. Changing its length could break that.
        secret += Alphabet[byte % Alphabet.size()];
    }
    return secret;
}

std::string HashSecret(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    // Two digits for each byte, leading zeros included, make 64 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace server
