#pragma once

#include "data/defs/ResourceCategory.h"
#include "foundation/Engine.h"
#include "foundation/SingletonComponent.h"

/// Loads packs and built-in resources by category, one at a time, and finds the assets in them by name.
class ResourceManager : public App::SingletonComponent<ResourceManager> {
public:
    /// An ordinary release keeps the sound packs.
    enum class UnLoadFlg { UnLoad, ForceUnLoad };

    /// One read, to be polled.
    class LoadAsyncOperation {
    public:
        bool isDone() const;
        /// The pack, or one that it needs, is missing or damaged: the read will never be done.
        bool isFailed() const;
    };

    /// A batch of reads that is waited for as one.
    class ResourceLoader {
    public:
        void Add(LoadAsyncOperation operation) { m_loadOperations.push_back(std::move(operation)); }
        bool IsLoaded() const { return std::ranges::all_of(m_loadOperations, &LoadAsyncOperation::isDone); }
        bool IsFailed() const { return std::ranges::any_of(m_loadOperations, &LoadAsyncOperation::isFailed); }

    private:
        std::vector<LoadAsyncOperation> m_loadOperations;
    };

    LoadAsyncOperation LoadResource(ResourceCategory category, const std::string& assetBundleName);
    LoadAsyncOperation LoadBuildInResouce(ResourceCategory category, const std::string& dirName,
                                          const std::string& resourceName);

    /// Null when no loaded pack of the category holds it.
    AssetPtr<Asset> GetResource(ResourceCategory category, const std::string& assetName) const;

    /// Releases the category's packs. An asset lives on for as long as someone holds it.
    void UnLoadResource(ResourceCategory category, UnLoadFlg flg);

    /// Whether the pack's file lies in the content folder.
    static bool IsDownloaded(const std::string& assetBundleName);
};
