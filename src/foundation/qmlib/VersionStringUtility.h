#pragma once

#include <string_view>

namespace QMLib::VersionStringUtility {

/// Whether the current version is at least the required one. Dots or spaces part the numbers, and missing ones count
/// as 0. False when a part that decides it is no number.
bool IsModern(std::string_view currentVersion, std::string_view requireVersion);

} // namespace QMLib::VersionStringUtility
