#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files. Nothing here throws. A write makes the folders it needs, and a file that only its owner can read.
namespace engine::Files {

std::optional<std::string> Read(const std::filesystem::path& path);
/// Leaves either the old content or the new, even when the power fails.
[[nodiscard]] bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
[[nodiscard]] bool Append(const std::filesystem::path& path, std::string_view bytes);
bool Exists(const std::filesystem::path& path);
/// True when the file is gone afterwards.
bool Remove(const std::filesystem::path& path);

/// FOLDER / NAME for a name that came from outside, or nothing when it would lead out of the folder.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view name);

} // namespace engine::Files
