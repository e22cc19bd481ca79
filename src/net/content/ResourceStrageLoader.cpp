/*
 * Carries one request through a chain of states, with m_updater naming the method that the next
 * Update runs. The states fall through within one call, so a read can finish in the frame it
 * starts; waiting for dependencies is the one point where it pauses. End empties the slot for the
 * next request.
 */
#include "net/content/ResourceStrageLoader.h"

#include "engine/assets/AssetLibrary.h"
#include "net/content/AssetBundleAddress.h"

void ResourceStrageLoader::Start(StrageLoadRequest request) {
    m_request = std::move(request);
    m_updater =
        m_request.m_isForceResources ? &ResourceStrageLoader::LoadResources : &ResourceStrageLoader::LoadAssetBundle;
    Update();
}

void ResourceStrageLoader::Update() {
    if (m_updater) (this->*m_updater)();
}

// A container that was released while its read waited is left alone.
void ResourceStrageLoader::LoadAssetBundle() {
    AssetBundleContainer& container = *m_request.m_container;
    if (container.IsRemoving()) return End();
    // A pack that is already open skips the opening and the wait, and goes straight to its assets.
    m_state = container.IsPackOpen() ? State::AssetbundleLoadStart : State::WWWLoad;
    m_updater = &ResourceStrageLoader::LoadingAssetBundle;
    LoadingAssetBundle();
}

void ResourceStrageLoader::LoadingAssetBundle() {
    AssetBundleContainer& container = *m_request.m_container;
    if (m_state == State::WWWLoad) {
        m_downloadWWW = AssetBundleContainer::OpenPack(container.NameToLower());
        m_state = State::WaitDepend;
    }
    if (m_state == State::WaitDepend) {
        // The opened pack stays in m_downloadWWW, and the next Update comes back to this check.
        if (IsWaitingForDependencise()) return;
        container.AttachAssetBundle(std::exchange(m_downloadWWW, nullptr));
        m_state = State::AssetbundleLoadStart;
    }
    if (m_state == State::AssetbundleLoadStart) {
        // A pack that could not be opened was passed on as null above; the read ends here without
        // assets.
        if (!container.IsPackOpen()) return End();
        m_state = State::AssetbundleLoad;
    }
    if (m_state == State::AssetbundleLoad) {
        container.AttachLoadedAssets();
        // End lets go of the slot's hold on the container, so `container` must not be used after
        // this call.
        End();
    }
}

void ResourceStrageLoader::LoadResources() {
    m_state = State::WWWLoad;
    m_updater = &ResourceStrageLoader::LoadingResources;
    LoadingResources();
}

// A built-in resource needs nothing else and is read at once.
void ResourceStrageLoader::LoadingResources() {
    m_state = State::AssetbundleLoad;
    m_request.m_container->LoadBuiltIn();
    End();
}

bool ResourceStrageLoader::IsWaitingForDependencise() const {
    const auto isBeingRead = [this](const auto& dependency) {
        // A dependency that is unfinished but in no slot is not waited for: it may have failed, or
        // be queued for the very slot that would be waiting.
        return !dependency->isDone() && m_isReading(*dependency);
    };
    return std::ranges::any_of(m_request.m_container->Dependencise(), isBeingRead);
}

void ResourceStrageLoader::End() {
    // Dropping the request also makes Reads answer false, so other slots stop waiting for this
    // container.
    m_request = {};
    m_downloadWWW = nullptr;
    m_updater = nullptr;
    m_state = State::UnUsed;
}
