/*
 * Reads whole files and replaces them only when their content changes, turning failed reads and
 * writes into a ContentError.
 */
#include "tools/pack/core/Files.h"

#include "tools/pack/core/ContentError.h"

#include <fstream>
#include <unistd.h>

namespace pack {

std::string ReadFile(const Path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (error || !stream.read(bytes.data(), std::ssize(bytes))) throw ContentError({file}, "cannot be read");
    return bytes;
}

void UpdateFile(const Path& file, std::string_view bytes) {
    std::error_code missing;
    // For a missing file the size is the largest possible number, which matches no content.
    // Comparing sizes first saves most reads.
    if (std::filesystem::file_size(file, missing) == bytes.size() && ReadFile(file) == bytes) return;

    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Several checkouts may write the same cache entry at once.
    const Path temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is buffered, so the check below also sees late failures.
    stream.close();
    if (!stream) throw ContentError({file}, "cannot be written");
    // Renaming within the folder swaps the file in one step, so readers never meet half of it.
    std::filesystem::rename(temporary, file);
}

} // namespace pack
