#include "engine/assets/AssetLibrary.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/ContentLayout.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// The stored size above which a decoded asset is not kept once nothing uses it.
constexpr size_t LargestKeptAsset = 256 << 10;
/// The stored size of the small assets kept while nothing uses them: what the last screen or two let go, so that
/// opening a window again decodes little, without holding every picture that a long game has shown.
constexpr size_t DefaultKeptBytes = 512 << 10;

} // namespace

AssetLibrary::AssetLibrary(std::filesystem::path contentFolder)
    : m_ContentFolder(std::move(contentFolder)), m_KeptBudget(DefaultKeptBytes) {
    OpenFolder(m_ContentFolder / ContentLayout::BuiltInFolder);
    if (m_Packs.empty()) throw PackError(fmt::format("There is no built content in {}", m_ContentFolder.string()));
}

AssetPtr<Asset> AssetLibrary::FindAsset(std::string_view kind, std::string_view name) {
    for (const auto& pack : m_Packs) {
        if (auto asset = Load(*pack, kind, name)) return asset;
    }
    return nullptr;
}

// Music and big pictures are read again when they are needed again, since keeping every one that a long game has
// shown would fill the memory region by region; reading them is quick, as the packs store them uncompressed. Small
// ones are kept for a while, most recently used first, so that a window that opens again finds them decoded.
AssetPtr<Asset> AssetLibrary::Load(Pack& pack, std::string_view kind, std::string_view name) {
    const auto slot = pack.m_Assets.find(Pack::MemberName(kind, name));
    if (slot == pack.m_Assets.end()) return nullptr;
    Pack::Decoded& decoded = slot->second;
    if (auto asset = decoded.inUse.lock()) {
        if (decoded.kept) m_Kept.splice(m_Kept.begin(), m_Kept, *decoded.kept);
        return asset;
    }
    try {
        std::string bytes = pack.Read(kind, name);
        const size_t size = bytes.size();
        auto asset = AssetDecoder::Decode(kind, std::string(name), std::move(bytes), *this, pack.Rereader(kind, name));
        decoded.inUse = asset;
        if (size <= LargestKeptAsset) Keep(asset, size, pack, decoded);
        return asset;
    } catch (const std::exception& error) {
        Log(LogLevel::Error, fmt::format("The {} '{}' cannot be loaded: {}", kind, name, error.what()));
    }
    return nullptr;
}

void AssetLibrary::SetKeptBytes(size_t bytes) {
    m_KeptBudget = bytes;
    Trim();
}

void AssetLibrary::Keep(std::shared_ptr<Asset> asset, size_t bytes, const Pack& pack, Pack::Decoded& slot) {
    m_Kept.push_front({std::move(asset), bytes, &pack, &slot});
    slot.kept = m_Kept.begin();
    m_KeptBytes += bytes;
    Trim();
}

void AssetLibrary::Trim() {
    while (m_KeptBytes > m_KeptBudget && !m_Kept.empty()) {
        Forget(std::prev(m_Kept.end()));
    }
}

void AssetLibrary::Forget(Pack::KeptList::iterator kept) {
    kept->slot->kept.reset();
    m_KeptBytes -= kept->bytes;
    m_Kept.erase(kept);
}

std::shared_ptr<Pack> AssetLibrary::Open(const std::filesystem::path& file) {
    return m_Packs.emplace_back(std::make_shared<Pack>(file));
}

void AssetLibrary::Close(const Pack& pack) {
    // What its users hold lives on; what only the library kept goes with the pack.
    for (auto kept = m_Kept.begin(); kept != m_Kept.end();) {
        const auto next = std::next(kept);
        if (kept->pack == &pack) Forget(kept);
        kept = next;
    }
    std::erase_if(m_Packs, [closing = &pack](const auto& open) { return open.get() == closing; });
}

std::shared_ptr<Pack> AssetLibrary::BuiltInPack(std::string_view name) const {
    const auto file =
        m_ContentFolder / ContentLayout::BuiltInFolder / std::string(name).append(ContentLayout::PackExtension);
    const auto found = std::ranges::find(m_Packs, file, &Pack::File);
    return found == m_Packs.end() ? nullptr : *found;
}

void AssetLibrary::OpenAllPacks() {
    OpenFolder(m_ContentFolder / ContentLayout::DownloadRoot / ContentLayout::DownloadPrefix);
    OpenFolder(m_ContentFolder / ContentLayout::FixtureFolder);
}

void AssetLibrary::OpenFolder(const std::filesystem::path& folder) {
    std::error_code missing;
    const std::set<std::filesystem::path> files{std::filesystem::directory_iterator(folder, missing), {}};
    for (const auto& file : files) {
        if (file.extension() != ".tmp") Open(file);
    }
}

} // namespace engine
