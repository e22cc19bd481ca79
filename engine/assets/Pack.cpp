/*
 * Opens a zip archive as a pack, indexes its members by kind and name, and reads their bytes on
 * demand. The constructor builds the index once; Read then goes to the archive under a mutex, and
 * Rereader wraps Read in a function that shares ownership of the pack.
 */
#include "engine/assets/Pack.h"

#include <zip.h>

namespace engine {
namespace {

/// Keeps a damaged size from asking for all the memory there is.
constexpr zip_uint64_t LargestAsset = 256 << 20;

zip_t* OpenArchive(const std::filesystem::path& file) {
    int code = 0;
    if (zip_t* const archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code)) return archive;
    const char* const problem = code == ZIP_ER_NOENT ? "is missing" : "is damaged";
    throw PackError(fmt::format("The pack {} {}", file.string(), problem));
}

} // namespace

// m_File is declared before m_Archive and so is ready when OpenArchive uses it. zip_discard closes
// the archive without writing anything back.
Pack::Pack(std::filesystem::path file) : m_File(std::move(file)), m_Archive(OpenArchive(m_File), zip_discard) {
    const zip_int64_t count = zip_get_num_entries(m_Archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* const name = zip_get_name(m_Archive.get(), index, 0);
        const std::string member = name ? name : "";
        const size_t slash = member.find('/');
        if (slash == std::string::npos) throw PackError(fmt::format("The file {} is no pack", m_File.string()));
        // The first slash divides the two, so "data/a/b" has the kind "data" and the name "a/b".
        m_Entries.push_back({member.substr(0, slash), member.substr(slash + 1)});
        m_Assets.emplace(member, Decoded{});
    }
}

bool Pack::Contains(std::string_view kind, std::string_view name) const {
    return m_Assets.contains(MemberName(kind, name));
}

std::string Pack::Read(std::string_view kind, std::string_view name) const {
    const std::string member = MemberName(kind, name);
    // Taken before the stream is opened and released after it is closed, since locals are
    // destroyed in reverse order.
    const std::scoped_lock lock(m_ArchiveMutex);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream(zip_fopen(m_Archive.get(), member.c_str(), 0),
                                                                    zip_fclose);
    zip_stat_t facts{};
    // The size is checked before the string is allocated.
    if (stream && zip_stat(m_Archive.get(), member.c_str(), 0, &facts) == 0 && facts.size <= LargestAsset) {
        std::string bytes(facts.size, '\0');
        // The checksum is compared only by the read that finds the end.
        char beyond = 0;
        const bool whole = zip_fread(stream.get(), bytes.data(), bytes.size()) == std::ssize(bytes);
        if (whole && zip_fread(stream.get(), &beyond, 1) == 0) return bytes;
    }
    throw PackError(fmt::format("The pack {} is damaged: {} cannot be read", m_File.string(), member));
}

std::function<std::string()> Pack::Rereader(std::string_view kind, std::string_view name) const {
    // Copies of the strings are captured because the views may end before the function is called.
    // shared_from_this throws unless a shared_ptr owns the pack.
    return [pack = shared_from_this(), kind = std::string(kind), name = std::string(name)] {
        return pack->Read(kind, name);
    };
}

std::string Pack::MemberName(std::string_view kind, std::string_view name) {
    return std::string(kind).append("/").append(name);
}

} // namespace engine
