#include "net/content/ResourceManager.h"

#include "foundation/NotBuilt.h"

bool ResourceManager::LoadAsyncOperation::isDone() const {
    NotBuilt("LoadAsyncOperation::isDone");
    return false;
}

bool ResourceManager::LoadAsyncOperation::isFailed() const {
    NotBuilt("LoadAsyncOperation::isFailed");
    return true;
}

ResourceManager::LoadAsyncOperation ResourceManager::LoadResource(ResourceCategory, const std::string&) {
    NotBuilt("ResourceManager::LoadResource");
    return {};
}

ResourceManager::LoadAsyncOperation ResourceManager::LoadBuildInResouce(ResourceCategory, const std::string&,
                                                                        const std::string&) {
    NotBuilt("ResourceManager::LoadBuildInResouce");
    return {};
}

AssetPtr<Asset> ResourceManager::GetResource(ResourceCategory, const std::string&) const {
    NotBuilt("ResourceManager::GetResource");
    return nullptr;
}

void ResourceManager::UnLoadResource(ResourceCategory, UnLoadFlg) {
    NotBuilt("ResourceManager::UnLoadResource");
}

bool ResourceManager::IsDownloaded(const std::string&) {
    NotBuilt("ResourceManager::IsDownloaded");
    return false;
}
