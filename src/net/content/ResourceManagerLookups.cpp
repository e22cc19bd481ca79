/*
 * Finds loaded containers and assets by name, and makes scenes and objects from the templates
 * among them. The lookups differ in where they search: one pack, one category, or all categories
 * in list order. Scene loads and instantiation both go through GetTemplate, which stays within the
 * given category. Nothing here starts a read, so a pack has to be loaded through the manager
 * first.
 */
#include "engine/scene/Template.h"
#include "engine/util/Strings.h"
#include "net/content/AssetBundleContainer.h"
#include "net/content/ResourceManager.h"

namespace {

using Containers = std::vector<ResourceManager::Container>;

ResourceManager::Container FindContainer(const Containers& list, const std::string& name) {
    // The wanted name is lowered once and compared with the lowered names of the containers, which
    // makes the match blind to letter case.
    const auto found = std::ranges::find(list, ToLower(name), &AssetBundleContainer::NameToLower);
    return found == list.end() ? nullptr : *found;
}

AssetPtr<Asset> GetContainerAsset(const ResourceManager::Container& container, const std::string& assetName) {
    // Accepts a null container, so callers can pass on the result of a failed search unchecked.
    return container ? container->GetAsset(assetName) : nullptr;
}

AssetPtr<Asset> FirstAsset(const Containers& list, const std::string& assetName) {
    for (const auto& container : list) {
        // When several packs hold an asset of this name, the one listed earliest wins.
        if (auto asset = container->GetAsset(assetName)) return asset;
    }
    return nullptr;
}

} // namespace

const Containers& ResourceManager::GetContainerList(ResourceCategory category) const {
    // The reference is to the live list: a later load or release can change it, so do not keep
    // iterators into it across such calls.
    return m_AssetBundleList[ListIndex(category)];
}

ResourceManager::Container ResourceManager::GetContainer(const std::string& assetBundleName) const {
    for (const Containers& list : m_AssetBundleList) {
        if (Container found = FindContainer(list, assetBundleName)) return found;
    }
    return nullptr;
}

AssetPtr<Asset> ResourceManager::GetResource(ResourceCategory category, const std::string& assetName) const {
    return FirstAsset(GetContainerList(category), assetName);
}

AssetPtr<Asset> ResourceManager::GetResource(ResourceCategory category, const std::string& assetBundleName,
                                             const std::string& assetName) const {
    // Searches this category's list alone. A pack that is listed only under another category is
    // not found here, though GetContainer would find it.
    return GetContainerAsset(FindContainer(GetContainerList(category), assetBundleName), assetName);
}

AssetPtr<Asset> ResourceManager::GetResource(const std::string& assetBundleName, const std::string& assetName) const {
    return GetContainerAsset(GetContainer(assetBundleName), assetName);
}

AssetPtr<Asset> ResourceManager::GetResource(const std::string& assetName) const {
    for (const Containers& list : m_AssetBundleList) {
        // Categories are tried in the order of their list index, with the list for Unknown last.
        if (auto asset = FirstAsset(list, assetName)) return asset;
    }
    return nullptr;
}

std::vector<AssetPtr<Asset>> ResourceManager::GetResources(const std::string& assetBundleName) const {
    const Container container = GetContainer(assetBundleName);
    // An unknown pack gives an empty vector, so callers can loop over the result without a check.
    return container ? container->GetAssets() : std::vector<AssetPtr<Asset>>();
}

Ref<Object> ResourceManager::GetTemplate(ResourceCategory category, const std::string& name) const {
    // The cast gives null both for a missing asset and for one of another kind. The name is
    // matched first and the kind checked afterwards, so a texture found under that name ends the
    // search with nothing.
    const auto found = std::dynamic_pointer_cast<const Template>(GetResource(category, name));
    return found ? found->Root() : Ref<Object>();
}

std::shared_ptr<SceneLoad> ResourceManager::LoadSceneAsync(ResourceCategory category,
                                                           const std::string& sceneAssetName) const {
    // The template serves only as proof that the category holds the scene; the load itself goes by
    // name.
    if (!GetTemplate(category, sceneAssetName)) return nullptr;
    return World::Current().LoadScene(sceneAssetName);
}

std::shared_ptr<SceneLoad> ResourceManager::LoadSceneAdditveAsync(ResourceCategory category,
                                                                  const std::string& sceneAssetName) const {
    if (!GetTemplate(category, sceneAssetName)) return nullptr;
    return World::Current().LoadScene(sceneAssetName, SceneMode::Additive);
}

Ref<Object> ResourceManager::InstantiateObject(ResourceCategory category, const std::string& name, Vec3 position,
                                               Quat rotation) const {
    // An empty parent is passed on, so both ways of making an object share the same steps.
    return InstantiateObjectAndSetParent(category, name, position, rotation, {});
}

Ref<Object> ResourceManager::InstantiateObjectAndSetParent(ResourceCategory category, const std::string& name,
                                                           Vec3 localPosition, Quat localRotation,
                                                           const Ref<Object>& parent) const {
    const Ref<Object> original = GetTemplate(category, name);
    if (!original) return {};
    const Ref<Object> copy = Instantiate(original, parent);
    // Switched on explicitly, so the copy does not depend on the active state of the template's
    // root.
    copy->SetActive(true);
    // Set after the parent was given to Instantiate, so the position and rotation count relative
    // to that parent.
    copy->SetLocalPosition(localPosition);
    copy->SetLocalRotation(localRotation);
    return copy;
}
