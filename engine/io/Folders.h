#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The service that says where the game may keep files.
struct Folders {
    /// What must last: settings, saves, downloaded content.
    std::filesystem::path data;
    /// What may be deleted between runs.
    std::filesystem::path cache;

    /// The user's XDG folders for the program NAME.
    static Folders OfUser(std::string_view name);
    /// Everything below ROOT.
    static Folders Below(const std::filesystem::path& root);
};

} // namespace engine
