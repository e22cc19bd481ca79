/*
 * Builds a version 4 UUID by replacing the letters of a template with random digits; the fixed 4
 * marks the version.
 */
#include "engine/util/Guid.h"

#include <random>
#include <string_view>

namespace engine {

std::string NewGuid() {
    constexpr std::string_view HexDigits = "0123456789abcdef";
    constexpr std::string_view VariantDigits = "89ab";
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') place = HexDigits[entropy() % HexDigits.size()];
        // The variant digit may only be 8, 9, a or b. No hexadecimal digit is a "v", so a place
        // filled above is not replaced again.
        if (place == 'v') place = VariantDigits[entropy() % VariantDigits.size()];
    }
    return guid;
}

} // namespace engine
