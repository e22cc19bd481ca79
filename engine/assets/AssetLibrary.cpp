#include "engine/assets/AssetLibrary.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/ContentLayout.h"
#include "engine/core/Log.h"

namespace engine {

AssetLibrary::AssetLibrary(std::filesystem::path contentFolder) : m_ContentFolder(std::move(contentFolder)) {
    OpenFolder(m_ContentFolder / ContentLayout::BuiltInFolder);
    if (m_Packs.empty()) throw PackError(fmt::format("There is no built content in {}", m_ContentFolder.string()));
}

AssetPtr<Asset> AssetLibrary::FindAsset(std::string_view kind, std::string_view name) {
    for (const auto& pack : m_Packs) {
        if (auto asset = Load(*pack, kind, name)) return asset;
    }
    return nullptr;
}

AssetPtr<Asset> AssetLibrary::Load(Pack& pack, std::string_view kind, std::string_view name) {
    const auto slot = pack.m_Assets.find(Pack::MemberName(kind, name));
    if (slot == pack.m_Assets.end()) return nullptr;
    try {
        if (!slot->second) slot->second = AssetDecoder::Decode(kind, std::string(name), pack.Read(kind, name), *this);
    } catch (const std::exception& error) {
        Log(LogLevel::Error, fmt::format("The {} '{}' cannot be loaded: {}", kind, name, error.what()));
    }
    return slot->second;
}

std::shared_ptr<Pack> AssetLibrary::Open(const std::filesystem::path& file) {
    return m_Packs.emplace_back(std::make_shared<Pack>(file));
}

void AssetLibrary::Close(const Pack& pack) {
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
