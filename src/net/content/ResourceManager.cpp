/*
 * Keeps the loaded containers in one list per category and feeds queued reads to the loader slots.
 * A load finds or makes the container, lists it, queues its dependencies and then itself; Update
 * later hands the requests to a free slot in that order. The caller polls a LoadAsyncOperation,
 * which looks at the container and not at the queue. Dependencies are known only while the
 * manifest is loaded, so LoadAssetBundleList has to come before loads that need them. Releasing
 * lowers reference counts first and then removes the containers that stand at zero.
 */
#include "net/content/ResourceManager.h"

#include "engine/assets/ContentLayout.h"
#include "engine/io/Files.h"
#include "engine/util/Strings.h"
#include "net/content/AssetBundleAddress.h"
#include "net/content/AssetBundleContainer.h"

ResourceManager::LoadAsyncOperation::LoadAsyncOperation(Container container, std::string targetObjectName)
    : m_container(std::move(container)), m_targetObjectName(std::move(targetObjectName)) {}

bool ResourceManager::LoadAsyncOperation::isDone() const {
    return m_container && m_container->isDone() && HasTarget();
}

bool ResourceManager::LoadAsyncOperation::isFailed() const {
    // An operation without a container has failed from the start. A pack that loaded without the
    // wanted asset also counts as failed, so that a caller waiting for either result does not wait
    // forever.
    return !m_container || m_container->isFailed() || (m_container->isDone() && !HasTarget());
}

bool ResourceManager::LoadAsyncOperation::HasTarget() const {
    // An empty name asks for the pack alone. Both callers make sure that m_container is set before
    // they get here.
    return m_targetObjectName.empty() || m_container->GetAsset(m_targetObjectName);
}

void ResourceManager::ResourceLoader::Add(ResourceCategory category, const std::string& assetBundleName) {
    Add(Instance()->LoadResource(category, assetBundleName));
}

void ResourceManager::OnAwake() {
    GetObject().KeepAcrossScenes();
    const auto isReading = [this](const AssetBundleContainer& container) { return IsReading(container); };
    // The slots are copies of one loader and share the callback, which asks this manager about all
    // of them. A slot can so learn what another one is reading.
    m_donwloader.assign(m_DonwloadRequestLimit, ResourceStrageLoader(isReading));
}

// At most one read starts in a frame.
void ResourceManager::Update() {
    // Slots move on before the queue is looked at, so a slot that finishes now can take the next
    // request in the same frame.
    UpdateDownloader();
    if (m_RequestContainer.empty()) return;
    ResourceStrageLoader* const slot = GetEmptyDownloader();
    if (!slot) return;
    StrageLoadRequest request = std::move(m_RequestContainer.front());
    m_RequestContainer.pop_front();
    slot->Start(std::move(request));
}

void ResourceManager::UpdateDownloader() {
    for (ResourceStrageLoader& slot : m_donwloader) {
        slot.Update();
    }
}

ResourceStrageLoader* ResourceManager::GetEmptyDownloader() {
    const auto empty = std::ranges::find_if(m_donwloader, &ResourceStrageLoader::isUnUsed);
    return empty == m_donwloader.end() ? nullptr : &*empty;
}

bool ResourceManager::IsReading(const AssetBundleContainer& container) const {
    return std::ranges::any_of(m_donwloader, [&](const auto& slot) { return slot.Reads(container); });
}

ResourceManager::LoadAsyncOperation ResourceManager::LoadResource(ResourceCategory category,
                                                                  const std::string& assetBundleName,
                                                                  const std::string& objectName) {
    const Container container = FindOrMakeContainer(category, assetBundleName);
    LoadResourceInternal(category, container, false);
    return LoadAsyncOperation(container, objectName);
}

ResourceManager::LoadAsyncOperation ResourceManager::LoadBuildInResouce(ResourceCategory category, const std::string&,
                                                                        const std::string& resourceName) {
    return LoadBuildInResouce(category, resourceName);
}

ResourceManager::LoadAsyncOperation ResourceManager::LoadBuildInResouce(ResourceCategory category,
                                                                        const std::string& resourceName) {
    const Container container = FindOrMakeContainer(category, resourceName);
    LoadResourceInternal(category, container, true);
    return LoadAsyncOperation(container);
}

RoutineOf<bool> ResourceManager::LoadPacks(ResourceCategory category, std::vector<std::string> assetBundleNames) {
    ResourceLoader loader;
    for (const std::string& name : assetBundleNames) {
        loader.Add(LoadResource(category, name));
    }
    // One failure ends the wait even while other packs are still being read. An empty list counts
    // as loaded, so the result is then true.
    co_await Until([&] { return loader.IsLoaded() || loader.IsFailed(); });
    co_return loader.IsLoaded();
}

Routine ResourceManager::LoadAssetBundleList(bool force) {
    if (force) {
        // With the old manifest gone, isLoadAssetList afterwards speaks for this read alone.
        // Without `force`, a manifest that is already loaded is kept and nothing is read.
        m_singleAssetBundleManifest.reset();
        UnLoadResource(UnLoadFlg::ForceUnLoad);
    }
    try {
        if (!isLoadAssetList()) m_singleAssetBundleManifest.emplace(AssetBundleAddress::GetManifestFilePath());
    } catch (const PackError& error) {
        // The error goes no further than the log; callers learn of it because the manifest stays
        // empty.
        Log(LogLevel::Error, error.what());
    }
    co_await NextFrame();
}

bool ResourceManager::IsDownloaded(const std::string& assetBundleName) {
    return Files::Exists(AssetBundleAddress::GetInstallAssetBundlePath() / ToLower(assetBundleName));
}

size_t ResourceManager::ListIndex(ResourceCategory category) {
    // Unknown shares the list at index Max, which is why ListCount is one more than Max.
    return static_cast<size_t>(category == ResourceCategory::Unknown ? ResourceCategory::Max : category);
}

ResourceManager::Container ResourceManager::FindOrMakeContainer(ResourceCategory category,
                                                                const std::string& name) const {
    // The search covers all categories, so a pack asked for under a second category shares its
    // container, and keeps the clearing rule of the category that first made it. A new container
    // is not listed yet; LoadResourceInternal does that.
    if (Container known = GetContainer(name)) return known;
    return std::make_shared<AssetBundleContainer>(name, ResourceCategoryExtensions::IsDontClear(category));
}

void ResourceManager::LoadResourceInternal(ResourceCategory category, const Container& container,
                                           bool isLoadResources) {
    container->LoadResource();
    std::vector<Container>& list = m_AssetBundleList[ListIndex(category)];
    // A container stands at most once in a list, but may stand in the lists of several categories.
    // It is listed before its dependencies are followed, so a dependency that leads back to it
    // finds this container and does not make a second one.
    if (std::ranges::find(list, container) == list.end()) list.push_back(container);
    if (isLoadAssetList()) AttachDependencise(category, *container);
    // Queued last, behind the dependencies that the call above has queued.
    m_RequestContainer.push_back({container, isLoadResources});
}

void ResourceManager::AttachDependencise(ResourceCategory category, AssetBundleContainer& container) {
    const std::string prefix = ContentLayout::DownloadPrefix;
    container.ClearDependencise();
    // The manifest knows packs by prefix and lower-case name, the containers by name alone.
    // "Common" is looked up as the prefix plus "common", and a dependency listed as the prefix
    // plus "fonts" becomes "fonts".
    for (const std::string& path : m_singleAssetBundleManifest->DependenciesOf(prefix + container.NameToLower())) {
        const std::string name = ReplaceAll(path, prefix, "");
        const Container known = GetContainer(name);
        const Container dependency = known ? known : FindOrMakeContainer(category, name);
        if (!container.AddDependency(dependency)) continue;
        if (known) known->AddReference();
        // A new or failed dependency is loaded, which also follows its own dependencies. One that
        // is known and has not failed is queued or read already, and a further reference is
        // enough.
        if (!known || known->isFailed()) LoadResourceInternal(category, dependency, false);
    }
}

void ResourceManager::UnLoadResource(ResourceCategory category, UnLoadFlg flg) {
    for (const Container& container : GetContainerList(category)) {
        // A container whose pack is not open keeps its count.
        if (container->IsPackOpen()) container->RemoveReference();
    }
    // All lists are swept, since a container that has dropped to zero may also be listed under
    // another category.
    for (auto& list : m_AssetBundleList) {
        ClearContainerList(list, flg);
    }
}

void ResourceManager::UnLoadResource(const std::string& assetBundleName, UnLoadFlg flg) {
    const Container named = GetContainer(assetBundleName);
    for (const auto& list : m_AssetBundleList) {
        // An unknown name gives null, which no list holds, so nothing is released. A container
        // listed under two categories loses two references here.
        if (std::ranges::find(list, named) != list.end()) named->RemoveReference();
    }
    for (auto& list : m_AssetBundleList) {
        ClearContainerList(list, flg);
    }
}

void ResourceManager::UnLoadResource(UnLoadFlg flg) {
    for (auto& list : m_AssetBundleList) {
        // Walks from the back because ClearContainer may erase the entry at `index`: what then
        // shifts down has been visited. Three entries are taken as 2, 1, 0, and an empty list ends
        // at once.
        for (size_t index = list.size(); index-- > 0;) {
            ClearContainer(list, index, flg);
        }
    }
}

void ResourceManager::ClearContainerList(std::vector<Container>& list, UnLoadFlg flg) {
    for (size_t index = list.size(); index-- > 0;) {
        if (list[index]->ReferenceCount() == 0) ClearContainer(list, index, flg);
    }
}

bool ResourceManager::ClearContainer(std::vector<Container>& list, size_t index, UnLoadFlg flg) {
    // A container that refuses to unload stays listed, so it can still be found and released
    // later.
    if (!list[index]->UnLoadAsset(flg == UnLoadFlg::ForceUnLoad)) return false;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}
