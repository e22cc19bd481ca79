/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, adding the size and
 * padding sums that those leave to the caller.
 */
#include "engine/util/Base64.h"

#include "engine/util/Strings.h"

#include <algorithm>
#include <vector>

#include <openssl/evp.h>

namespace engine::Base64 {
namespace {

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::string Encode(std::string_view bytes) {
    // Three bytes become four characters, rounded up, and EVP_EncodeBlock adds a closing zero: 4
    // bytes need 2 * 4 + 1 = 9.
    std::vector<unsigned char> text((bytes.size() + 2) / 3 * 4 + 1);
    const int size = EVP_EncodeBlock(text.data(), BytesOf(bytes), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + size};
}

std::optional<std::string> Decode(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return "";
    // Runs from the first "=" to the end, so a "=" in the middle drags other characters along and
    // fails the test below.
    const std::string_view padding = text.substr(std::min(text.find('='), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

    std::vector<unsigned char> bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), BytesOf(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock returns -1 on bad input and counts padding as zero bytes: "QQ==" gives 3, of
    // which 3 - 2 = 1 is real.
    if (size < std::ssize(padding)) return std::nullopt;
    return std::string(bytes.begin(), bytes.begin() + size - std::ssize(padding));
}

} // namespace engine::Base64
