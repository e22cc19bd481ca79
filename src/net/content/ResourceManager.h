#pragma once

#include "data/defs/ResourceCategory.h"
#include "engine/assets/PackManifest.h"
#include "foundation/Engine.h"
#include "foundation/SingletonComponent.h"
#include "net/content/ResourceStrageLoader.h"

#include <deque>

class AssetBundleContainer;

/// Loads packs and built-in resources by category, one a frame, and finds the assets in them by name. What an open
/// pack holds can also be had from FindAsset and FindTemplate.
class ResourceManager : public App::SingletonComponent<ResourceManager> {
public:
    using Container = std::shared_ptr<AssetBundleContainer>;

    /// An ordinary release keeps the sound packs.
    enum class UnLoadFlg { UnLoad, ForceUnLoad };

    /// One read, to be polled.
    class LoadAsyncOperation {
    public:
        explicit LoadAsyncOperation(Container container = {}, std::string targetObjectName = {});

        bool isDone() const;
        /// The pack, or one that it needs, is missing or damaged: the read will never be done.
        bool isFailed() const;

    private:
        bool HasTarget() const;

        Container m_container;
        std::string m_targetObjectName;
    };

    /// A batch of reads that is waited for as one.
    class ResourceLoader {
    public:
        void Add(LoadAsyncOperation operation) { m_loadOperations.push_back(std::move(operation)); }
        void Add(ResourceCategory category, const std::string& assetBundleName);
        bool IsLoaded() const { return std::ranges::all_of(m_loadOperations, &LoadAsyncOperation::isDone); }
        bool IsFailed() const { return std::ranges::any_of(m_loadOperations, &LoadAsyncOperation::isFailed); }

    private:
        std::vector<LoadAsyncOperation> m_loadOperations;
    };

    /// With an `objectName`, the read also fails when the pack lacks that asset.
    LoadAsyncOperation LoadResource(ResourceCategory category, const std::string& assetBundleName,
                                    const std::string& objectName = {});
    /// Reads the built-in pack, or else the one built-in asset, of that name. Names are unique without their folder.
    LoadAsyncOperation LoadBuildInResouce(ResourceCategory category, const std::string& dirName,
                                          const std::string& resourceName);
    LoadAsyncOperation LoadBuildInResouce(ResourceCategory category, const std::string& resourceName);
    /// Reads the packs and waits for them. False when one cannot be read.
    RoutineOf<bool> LoadPacks(ResourceCategory category, std::vector<std::string> assetBundleNames);

    /// Reads the manifest; `force` first releases everything. If it has ended without isLoadAssetList, it has failed.
    Routine LoadAssetBundleList(bool force);
    bool isLoadAssetList() const { return m_singleAssetBundleManifest.has_value(); }

    // Each of these gives null when nothing loaded holds the asset. Only the names of packs ignore letter case.

    AssetPtr<Asset> GetResource(ResourceCategory category, const std::string& assetName) const;
    AssetPtr<Asset> GetResource(ResourceCategory category, const std::string& assetBundleName,
                                const std::string& assetName) const;
    AssetPtr<Asset> GetResource(const std::string& assetBundleName, const std::string& assetName) const;
    AssetPtr<Asset> GetResource(const std::string& assetName) const;
    std::vector<AssetPtr<Asset>> GetResources(const std::string& assetBundleName) const;
    Container GetContainer(const std::string& assetBundleName) const;
    const std::vector<Container>& GetContainerList(ResourceCategory category) const;

    // Each of these gives nothing unless the category holds a template of that name.

    std::shared_ptr<SceneLoad> LoadSceneAsync(ResourceCategory category, const std::string& sceneAssetName) const;
    std::shared_ptr<SceneLoad> LoadSceneAdditveAsync(ResourceCategory category,
                                                     const std::string& sceneAssetName) const;
    Ref<Object> InstantiateObject(ResourceCategory category, const std::string& name, Vec3 position,
                                  Quat rotation) const;
    Ref<Object> InstantiateObjectAndSetParent(ResourceCategory category, const std::string& name, Vec3 localPosition,
                                              Quat localRotation, const Ref<Object>& parent) const;

    /// Releases the category's packs. An asset lives on for as long as someone holds it.
    void UnLoadResource(ResourceCategory category, UnLoadFlg flg);
    void UnLoadResource(const std::string& assetBundleName, UnLoadFlg flg);
    /// Releases all packs, whoever still needs them. Their queued reads fail.
    void UnLoadResource(UnLoadFlg flg);

    /// Whether the pack's file lies in the content folder.
    static bool IsDownloaded(const std::string& assetBundleName);

    void Update() override;

protected:
    void OnAwake() override;

private:
    using StrageLoadRequest = ResourceStrageLoader::StrageLoadRequest;

    static constexpr size_t ListCount = static_cast<size_t>(ResourceCategory::Max) + 1;
    /// Loader slots: reads that run at once.
    static constexpr int m_DonwloadRequestLimit = 1;

    static size_t ListIndex(ResourceCategory category);
    Container FindOrMakeContainer(ResourceCategory category, const std::string& name) const;
    void LoadResourceInternal(ResourceCategory category, const Container& container, bool isLoadResources);
    void AttachDependencise(ResourceCategory category, AssetBundleContainer& container);
    Ref<Object> GetTemplate(ResourceCategory category, const std::string& name) const;
    void UpdateDownloader();
    ResourceStrageLoader* GetEmptyDownloader();
    bool IsReading(const AssetBundleContainer& container) const;
    /// Removes the containers that nobody holds any more.
    void ClearContainerList(std::vector<Container>& list, UnLoadFlg flg);
    /// Releases the container at `index`, and removes it from the list when that succeeds.
    bool ClearContainer(std::vector<Container>& list, size_t index, UnLoadFlg flg);

    std::optional<PackManifest> m_singleAssetBundleManifest;
    std::array<std::vector<Container>, ListCount> m_AssetBundleList;
    /// Oldest first. A pack's dependencies always stand before it.
    std::deque<StrageLoadRequest> m_RequestContainer;
    std::vector<ResourceStrageLoader> m_donwloader;
};
