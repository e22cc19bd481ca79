#pragma once

#include "engine/assets/PackError.h"

#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct zip;

namespace engine {

class Asset;

/// An open pack file: a zip archive with one member "<kind>/<name>" for each asset. It is made shared, so that what
/// reads its members again can keep it open.
class Pack : public std::enable_shared_from_this<Pack> {
public:
    struct Entry {
        std::string kind;
        std::string name;
    };

    /// Throws a PackError when the file is missing or is no pack.
    explicit Pack(std::filesystem::path file);

    const std::filesystem::path& File() const { return m_File; }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    bool Contains(std::string_view kind, std::string_view name) const;
    /// The stored bytes. Throws a PackError when they are missing or damaged. Any thread.
    std::string Read(std::string_view kind, std::string_view name) const;
    /// Reads the stored bytes of a member whenever it is called, from any thread. It keeps the pack open, after the
    /// library has closed it too, so that an asset made from the pack can decode its bytes again.
    std::function<std::string()> Rereader(std::string_view kind, std::string_view name) const;

private:
    friend class AssetLibrary;

    static std::string MemberName(std::string_view kind, std::string_view name);

    std::filesystem::path m_File;
    std::unique_ptr<zip, void (*)(zip*)> m_Archive;
    /// The archive reads for one thread at a time.
    mutable std::mutex m_ArchiveMutex;
    std::vector<Entry> m_Entries;
    struct Decoded;
    /// A decoded asset that the library keeps while nothing uses it.
    struct Kept {
        std::shared_ptr<Asset> asset;
        size_t bytes = 0;
        const Pack* pack = nullptr;
        Decoded* slot = nullptr;
    };
    /// The assets kept, used most recently first.
    using KeptList = std::list<Kept>;

    /// A decoded asset, as the library keeps it.
    struct Decoded {
        /// It stays while something uses it.
        std::weak_ptr<Asset> inUse;
        /// A small one also stays while it is among those used most recently; this is its place among them.
        std::optional<KeptList::iterator> kept;
    };

    /// By member name.
    std::unordered_map<std::string, Decoded> m_Assets;
};

} // namespace engine
