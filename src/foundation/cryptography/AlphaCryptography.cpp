/*
 * Converts bytes to letters and back through a small bit buffer that takes in new bits at the low
 * end and gives out the oldest first.
 */
#include "foundation/cryptography/AlphaCryptography.h"

#include <algorithm>

namespace Cryptography::AlphaCryptography {
namespace {

constexpr std::string_view alphatable = "PURELABCDFGHJKMNQSTVWXYZ23456789";
constexpr int BitsPerLetter = 5;
constexpr int BitsPerByte = 8;
constexpr size_t LetterMask = 31;

} // namespace

// The byte 65, 01000001, gives 01000, which is 8 or D; the remaining 001 is filled up to 00100,
// which is 4 or L.
std::string Encode(std::string_view text) {
    std::string letters;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : text) {
        bits = bits << BitsPerByte | byte;
        for (count += BitsPerByte; count >= BitsPerLetter; count -= BitsPerLetter) {
            letters += alphatable[bits >> (count - BitsPerLetter) & LetterMask];
        }
    }
    // Added even when no bits are left, so five bytes give nine letters.
    return letters + alphatable[bits << (BitsPerLetter - count) & LetterMask];
}

std::string Decode(std::string_view str) {
    std::string text;
    size_t bits = 0;
    int count = 0;
    for (const char letter : str) {
        bits = bits << BitsPerLetter | std::min(alphatable.find(letter), LetterMask);
        count += BitsPerLetter;
        if (count < BitsPerByte) continue;
        count -= BitsPerByte;
        text += static_cast<char>(bits >> count);
    }
    // Fewer than eight leftover bits are dropped, which removes the filling from Encode.
    return text;
}

} // namespace Cryptography::AlphaCryptography
