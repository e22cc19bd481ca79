#pragma once

#include "engine/assets/Pack.h"
#include "foundation/Engine.h"

/// One pack or built-in resource that the ResourceManager knows, with the packs that it needs. Its assets are decoded
/// when they are first asked for.
class AssetBundleContainer {
public:
    AssetBundleContainer(std::string name, bool dontClear);

    const std::string& NameToLower() const { return m_assetBundleNameToLower; }
    bool isDone() const;
    bool isFailed() const;
    bool IsPackOpen() const { return m_assetBundle != nullptr; }

    bool IsRemoving() const { return m_State == LoadState::Removing; }
    const std::vector<std::shared_ptr<AssetBundleContainer>>& Dependencise() const { return m_Dependencise; }

    /// A read has been queued.
    void LoadResource() { m_State = LoadState::Loading; }
    /// The file of the pack of this lower-case name in the content folder; null, with the reason logged, when it is
    /// missing or damaged.
    static std::shared_ptr<Pack> OpenPack(const std::string& assetBundleNameToLower);
    /// Takes the opened pack. Without one the read has failed.
    void AttachAssetBundle(std::shared_ptr<Pack> pack);
    /// Takes those of its pack's assets that it does not hold yet.
    void AttachLoadedAssets();
    void LoadBuiltIn();
    /// Closes the pack for good. False for a sound pack, unless forced.
    bool UnLoadAsset(bool isForced);

    void ClearDependencise() { m_Dependencise.clear(); }
    /// Refuses one that would close a circle.
    bool AddDependency(std::shared_ptr<AssetBundleContainer> dependency);

    /// It may fall below 0, and the pack then stays until everything is released.
    int ReferenceCount() const { return m_referenceCount; }
    void AddReference() { ++m_referenceCount; }
    /// Takes one from all that it needs, too.
    void RemoveReference();

    AssetPtr<Asset> GetAsset(const std::string& name) const;
    std::vector<AssetPtr<Asset>> GetAssets() const;

private:
    enum class LoadState { Loading, Loaded, Failed, Removing };

    struct Member {
        std::shared_ptr<Pack> pack;
        Pack::Entry entry;

        AssetPtr<Asset> Load() const;
    };

    bool Reaches(const AssetBundleContainer& other) const;
    void AttachLoadedAssets(const std::shared_ptr<Pack>& pack);
    /// Takes the pack's assets of that name.
    void AttachLoadedAsset(const std::shared_ptr<Pack>& pack, std::string_view name);
    /// Unless it holds that asset already.
    void AddLoadedAsset(Member member);

    std::string m_assetBundleName;
    std::string m_assetBundleNameToLower;
    bool m_dontClear;
    /// Null for a built-in resource.
    std::shared_ptr<Pack> m_assetBundle;
    std::vector<Member> m_assets;
    int m_referenceCount = 1;
    LoadState m_State = LoadState::Loading;
    std::vector<std::shared_ptr<AssetBundleContainer>> m_Dependencise;
};
