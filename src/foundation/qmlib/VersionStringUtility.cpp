/*
 * Compares two version strings number by number, taking one part off the front of each until they
 * differ or the required version runs out.
 */
#include "foundation/qmlib/VersionStringUtility.h"

#include "engine/util/Strings.h"

#include <algorithm>

namespace QMLib::VersionStringUtility {
namespace {

/// Takes the first part, and the separators after it, off `version`.
std::optional<int> TakeNumber(std::string_view& version) {
    constexpr std::string_view Separators = ". \t\r\n";
    // An exhausted version keeps giving 0, so "1.2" satisfies "1.2.0".
    if (version.empty()) return 0;
    const size_t end = version.find_first_of(Separators);
    const std::optional<int> number = engine::ParseInt(version.substr(0, end));
    // After the last part the search finds nothing, and the minimum turns that into removing all
    // that is left.
    version.remove_prefix(std::min(version.find_first_not_of(Separators, end), version.size()));
    return number;
}

} // namespace

bool IsModern(std::string_view currentVersion, std::string_view requireVersion) {
    // Further parts of the current version don't matter once the required one is used up.
    while (!requireVersion.empty()) {
        const std::optional<int> current = TakeNumber(currentVersion);
        const std::optional<int> required = TakeNumber(requireVersion);
        if (!current || !required) return false;
        // The first difference decides, as numbers and not as text: "1.10" beats "1.9".
        if (*current != *required) return *current > *required;
    }
    return true;
}

} // namespace QMLib::VersionStringUtility
