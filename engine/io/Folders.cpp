/*
 * Works out the data and cache folders from the environment or from a given root, without creating
 * them.
 */
#include "engine/io/Folders.h"

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path UserFolder(const char* variable, const char* belowHome) {
    const char* const chosen = std::getenv(variable);
    // An unset, empty or relative value is passed over for the folder below HOME, or below the
    // current directory without HOME.
    if (chosen && *chosen == '/') return chosen;
    const char* const home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / belowHome;
}

} // namespace

Folders Folders::OfUser(std::string_view name) {
    return {UserFolder("XDG_DATA_HOME", ".local/share") / name, UserFolder("XDG_CACHE_HOME", ".cache") / name};
}

Folders Folders::Below(const std::filesystem::path& root) {
    return {root, root / "cache"};
}

} // namespace engine
