#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pack {

using Path = std::filesystem::path;

/// Throws a ContentError when the file cannot be read.
std::string ReadFile(const Path& file);

/// Writes through a temporary file, making the folders. A file that already holds these bytes is left untouched.
void UpdateFile(const Path& file, std::string_view bytes);

} // namespace pack
