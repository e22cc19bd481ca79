#pragma once

#include "engine/assets/Pack.h"
#include "engine/core/Asset.h"

namespace engine {

/// Finds assets in the built-in packs and in the packs that have been opened. An asset is decoded when it is first
/// asked for, and lives on with its users after its pack is closed. Small ones that nothing uses are kept decoded up to
/// a budget, the ones used most recently first.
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

    /// Whether sprites that have a copy of their page at half the size take that one. The host chooses once, before
    /// the first sprite is decoded.
    bool UsesHalfPages() const { return m_UsesHalfPages; }
    void SetUsesHalfPages(bool usesHalfPages) { m_UsesHalfPages = usesHalfPages; }

    /// The budget of small assets kept while nothing uses them, in stored bytes.
    void SetKeptBytes(size_t bytes);
    size_t KeptBytes() const { return m_KeptBytes; }

    /// For tests and tools: opens the downloadable packs where the tool left them, and the fixtures.
    void OpenAllPacks();

private:
    void OpenFolder(const std::filesystem::path& folder);
    void Keep(std::shared_ptr<Asset> asset, size_t bytes, const Pack& pack, Pack::Decoded& slot);
    void Trim();
    void Forget(Pack::KeptList::iterator kept);

    std::filesystem::path m_ContentFolder;
    std::vector<std::shared_ptr<Pack>> m_Packs;
    Pack::KeptList m_Kept;
    size_t m_KeptBytes = 0;
    size_t m_KeptBudget;
    bool m_UsesHalfPages = false;
};

} // namespace engine
