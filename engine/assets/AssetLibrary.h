#pragma once

#include "engine/assets/Pack.h"
#include "engine/core/Asset.h"

namespace engine {

/// Finds assets in the built-in packs and in the packs that have been opened. An asset is decoded when it is first
/// asked for, and lives on with its users after its pack is closed.
class AssetLibrary : public AssetSource {
public:
    /// Opens the built-in packs of a folder that the pack tool made. Throws a PackError when they are missing or
    /// damaged.
    explicit AssetLibrary(std::filesystem::path contentFolder);

    /// A damaged asset is logged as an error and counts as missing.
    AssetPtr<Asset> FindAsset(std::string_view kind, std::string_view name) override;
    /// The same, from one pack.
    AssetPtr<Asset> Load(Pack& pack, std::string_view kind, std::string_view name);

    /// Throws a PackError when the file is missing or damaged.
    std::shared_ptr<Pack> Open(const std::filesystem::path& file);
    void Close(const Pack& pack);

    /// The built-in pack of this name, or null.
    std::shared_ptr<Pack> BuiltInPack(std::string_view name) const;
    /// The built-in packs, then the others in the order in which they were opened.
    const std::vector<std::shared_ptr<Pack>>& Packs() const { return m_Packs; }

    /// For tests and tools: opens the downloadable packs where the tool left them, and the fixtures.
    void OpenAllPacks();

private:
    void OpenFolder(const std::filesystem::path& folder);

    std::filesystem::path m_ContentFolder;
    std::vector<std::shared_ptr<Pack>> m_Packs;
};

} // namespace engine
