/*
 * Reads the installed version and compares it with a required one as lists of numbers.
 */
#include "app/platform/PackageInfo.h"

#include "engine/device/DeviceInfo.h"
#include "engine/util/Strings.h"
#include "foundation/Engine.h"

#include <sstream>

namespace {

/// Without the zeros at its end, so that 1.2 equals 1.2.0.
std::optional<std::vector<int>> NumbersOf(std::string_view version) {
    std::vector<int> numbers;
    // Splitting on spaces skips empty parts, so 1..2 reads as 1.2.
    std::istringstream parts(ReplaceAll(version, ".", " "));
    for (std::string part; parts >> part;) {
        const auto number = ParseInt(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0) {
        numbers.pop_back();
    }
    return numbers;
}

} // namespace

std::string PackageInfo::version() {
    return Service<DeviceInfo>().applicationVersion;
}

bool PackageInfo::IsModern(std::string_view requireVersion) {
    const auto installed = NumbersOf(version());
    const auto required = NumbersOf(requireVersion);
    // Compares from the left as numbers, so 1.10 passes for 1.9. An empty requirement gives an
    // empty list, which any readable version meets.
    return installed && required && *installed >= *required;
}
