#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pack {

/// The bytes of a zip archive of these members, the same for the same members. They are stored as they are: pictures
/// are compressed already, and the rest is small.
std::string WriteZip(const std::map<std::string, std::string_view>& members);

} // namespace pack
