/*
 * Reads, replaces, appends to and removes files, and reports failure in the return value. Both
 * writers make the parent folder, then pass the bytes to WriteAll. WriteAtomically fills a
 * temporary file and renames it over the target, while Append writes to the target itself.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace engine::Files {
namespace {

void MakeFolderOf(const std::filesystem::path& path) {
    std::error_code ignored; // Opening the file fails next.
    std::filesystem::create_directories(path.parent_path(), ignored);
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // A signal came before any byte was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // write may take fewer bytes than offered: if it takes 4 of 10, the next turn offers the
        // other 6.
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Fails too when the file has shrunk since its size was taken, as the read then comes up
    // short.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    MakeFolderOf(path);
    // The temporary file lies beside the target because rename cannot cross file systems. mkostemp
    // replaces the six X's in place.
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return false;

    // The data must be on disk before the rename, or a power failure could leave the new name on
    // missing content.
    const bool isWritten = WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0;
    const bool isClosed = close(descriptor) == 0;
    if (isWritten && isClosed && rename(temporary.c_str(), path.c_str()) == 0) return true;
    Remove(temporary);
    return false;
}

bool Append(const std::filesystem::path& path, std::string_view bytes) {
    MakeFolderOf(path);
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;
    const bool isWritten = WriteAll(descriptor, bytes);
    // close comes first so that the descriptor is released even after a failed write.
    return close(descriptor) == 0 && isWritten;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool Remove(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    // Removing a file that does not exist sets no error, so it counts as success.
    return !error;
}

std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path relative(name);
    // Any ".." is refused, even in "a/../b", which would stay inside. An absolute name is refused
    // below because `/` would drop the folder and keep the name alone.
    const bool climbs = std::ranges::any_of(relative, [](const auto& step) { return step == ".."; });
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.is_absolute() || climbs) {
        return std::nullopt;
    }
    return folder / relative;
}

} // namespace engine::Files
