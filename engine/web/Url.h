#pragma once

#include <string>

namespace engine {

/// The full address that `reference` means on the page `base`. Empty when it means none.
std::string ResolveUrl(const std::string& base, const std::string& reference);

/// Whether two full addresses have the same scheme, host and port.
bool IsSameSite(const std::string& first, const std::string& second);

} // namespace engine
