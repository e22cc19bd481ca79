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

    /// A read has been queued.
    void LoadResource() { m_State = LoadState::Loading; }
    void LoadAssetBundle();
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
    /// Takes the pack's assets of that name, or all of them.
    void AttachLoadedAssets(const std::shared_ptr<Pack>& pack, std::string_view onlyName = {});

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
