/*
 * Helpers for fuzz targets: cutting an input in two, finding the packed content, and keeping
 * scratch folders until a normal exit.
 */
#include "tools/fuzz/FuzzTarget.h"

#include <fmt/format.h>

#include <unistd.h>

#include <vector>

namespace fuzz {

std::pair<std::string_view, std::string_view> SplitFirstLine(std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return {text, {}};
    // "list\nabc" gives "list" and "abc"; both are views into text, which must outlive them.
    return {text.substr(0, end), text.substr(end + 1)};
}

std::filesystem::path BuiltContent() {
    // A program at /build/fuzz/target finds /build/content.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

namespace {

/// Removes its folders when the program ends.
struct ScratchFolders {
    ~ScratchFolders() {
        // With an error code, a failed removal does not throw from the destructor.
        std::error_code error;
        for (const std::filesystem::path& folder : folders)
            std::filesystem::remove_all(folder, error);
    }

    std::vector<std::filesystem::path> folders;
};

} // namespace

std::filesystem::path ScratchFolder(std::string_view name) {
    static ScratchFolders scratch;
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("purrel-fuzz-{}-{}", name, getpid());
    // Clears what an earlier process with the same id left.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    scratch.folders.push_back(folder);
    return folder;
}

} // namespace fuzz
