/*
 * Keeps the loading state of one pack, the list of its assets and its links to the packs it needs.
 * For a pack file, OpenPack reads it, AttachAssetBundle takes the result, and AttachLoadedAssets
 * lists the entries and marks the container Loaded, in that order; LoadBuiltIn does the same work
 * in one step. The list holds entries only, and the library loads an asset when GetAsset or
 * GetAssets asks. Questions about completion and failure run down through the dependencies, which
 * ends because AddDependency refuses circles.
 */
#include "net/content/AssetBundleContainer.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/util/Strings.h"
#include "net/content/AssetBundleAddress.h"

AssetBundleContainer::AssetBundleContainer(std::string name, bool dontClear)
    : m_assetBundleName(std::move(name)), m_assetBundleNameToLower(ToLower(m_assetBundleName)), m_dontClear(dontClear) {
}

bool AssetBundleContainer::isDone() const {
    return m_State == LoadState::Loaded && std::ranges::all_of(m_Dependencise, &AssetBundleContainer::isDone);
}

bool AssetBundleContainer::isFailed() const {
    // Removing counts as failed because the attach methods and LoadBuiltIn leave such a container
    // alone, so waiting for it to become Loaded would be in vain.
    return m_State == LoadState::Failed || m_State == LoadState::Removing ||
           std::ranges::any_of(m_Dependencise, &AssetBundleContainer::isFailed);
}

std::shared_ptr<Pack> AssetBundleContainer::OpenPack(const std::string& assetBundleNameToLower) {
    try {
        return Service<AssetLibrary>().Open(AssetBundleAddress::GetInstallAssetBundlePath() / assetBundleNameToLower);
    } catch (const PackError& error) {
        Log(LogLevel::Error, error.what());
        return nullptr;
    }
}

void AssetBundleContainer::AttachAssetBundle(std::shared_ptr<Pack> pack) {
    // The read may come back after UnLoadAsset has run; its pack must not bring the container back
    // to life.
    if (IsRemoving()) return;
    if (!pack) m_State = LoadState::Failed;
    m_assetBundle = std::move(pack);
}

void AssetBundleContainer::AttachLoadedAssets() {
    // Without an open pack the state stays as it is, so a failed read is not overwritten with
    // Loaded.
    if (!IsPackOpen() || IsRemoving()) return;
    AttachLoadedAssets(m_assetBundle);
    m_State = LoadState::Loaded;
}

void AssetBundleContainer::LoadBuiltIn() {
    if (m_State == LoadState::Removing) return;
    const AssetLibrary& library = Service<AssetLibrary>();
    const std::string name = std::filesystem::path(m_assetBundleName).filename();
    m_assets.clear();
    // The last part of the name decides: "a/b/title" looks for "title". A built-in pack of that
    // name is taken whole; otherwise every pack of the library is searched for assets so named.
    if (const auto whole = library.BuiltInPack(name)) {
        AttachLoadedAssets(whole);
    } else {
        for (const auto& pack : library.Packs()) {
            AttachLoadedAsset(pack, name);
        }
    }
    m_State = LoadState::Loaded;
}

bool AssetBundleContainer::UnLoadAsset(bool isForced) {
    if (m_dontClear && !isForced) return false;
    if (IsPackOpen()) Service<AssetLibrary>().Close(*m_assetBundle);
    m_assetBundle = nullptr;
    m_assets.clear();
    m_referenceCount = 0;
    // Only a container that is still Loading can have a read on its way, so only that state turns
    // into Removing.
    if (m_State == LoadState::Loading) m_State = LoadState::Removing;
    return true;
}

bool AssetBundleContainer::AddDependency(std::shared_ptr<AssetBundleContainer> dependency) {
    // If A already needs B, B cannot take A, since A reaches B. A container reaches itself, so it
    // cannot need itself either.
    if (dependency->Reaches(*this)) return false;
    m_Dependencise.push_back(std::move(dependency));
    return true;
}

void AssetBundleContainer::RemoveReference() {
    --m_referenceCount;
    // AddReference raises this container's count alone, but a release goes all the way down, once
    // for each path: if A needs B and C, and both need D, one release of A takes two from D.
    for (const auto& dependency : m_Dependencise) {
        dependency->RemoveReference();
    }
}

AssetPtr<Asset> AssetBundleContainer::GetAsset(const std::string& name) const {
    // The first match in the order of attaching wins, whatever its kind or pack.
    const auto found = std::ranges::find_if(m_assets, [&](const Member& member) { return member.entry.name == name; });
    return found == m_assets.end() ? nullptr : found->Load();
}

std::vector<AssetPtr<Asset>> AssetBundleContainer::GetAssets() const {
    std::vector<AssetPtr<Asset>> assets;
    for (const Member& member : m_assets) {
        // Assets that the library cannot give are left out, so the result may be shorter than the
        // list.
        if (auto asset = member.Load()) assets.push_back(std::move(asset));
    }
    return assets;
}

AssetPtr<Asset> AssetBundleContainer::Member::Load() const {
    return Service<AssetLibrary>().Load(*pack, entry.kind, entry.name);
}

bool AssetBundleContainer::Reaches(const AssetBundleContainer& other) const {
    const auto reachesOther = [&](const auto& dependency) { return dependency->Reaches(other); };
    return this == &other || std::ranges::any_of(m_Dependencise, reachesOther);
}

// A container that holds nothing yet need not look for what it holds.
void AssetBundleContainer::AttachLoadedAssets(const std::shared_ptr<Pack>& pack) {
    // Noted before the loop, because the first push would change the answer. For 1000 entries this
    // saves 0 + 1 + ... + 999 = 499500 comparisons.
    const bool isEmpty = m_assets.empty();
    for (const Pack::Entry& entry : pack->Entries()) {
        if (isEmpty) {
            m_assets.push_back({pack, entry});
        } else {
            AddLoadedAsset({pack, entry});
        }
    }
}

void AssetBundleContainer::AttachLoadedAsset(const std::shared_ptr<Pack>& pack, std::string_view name) {
    for (const Pack::Entry& entry : pack->Entries()) {
        if (entry.name == name) AddLoadedAsset({pack, entry});
    }
}

void AssetBundleContainer::AddLoadedAsset(Member member) {
    const auto isSame = [&](const Member& held) {
        // The pack and the kind count as well as the name, so equally named assets from two packs,
        // or of two kinds, are held side by side.
        return held.pack == member.pack && held.entry.name == member.entry.name && held.entry.kind == member.entry.kind;
    };
    if (std::ranges::none_of(m_assets, isSame)) m_assets.push_back(std::move(member));
}
