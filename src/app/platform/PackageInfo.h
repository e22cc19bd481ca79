#pragma once

#include <string>
#include <string_view>

/// What this build of the game is called.
namespace PackageInfo {

inline constexpr std::string_view bundleId = "purrel";

std::string version();

/// Whether this version is at least `requireVersion`, compared number by number. False when a part is no number.
bool IsModern(std::string_view requireVersion);

} // namespace PackageInfo
