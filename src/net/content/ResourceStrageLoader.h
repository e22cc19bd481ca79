#pragma once

#include "net/content/AssetBundleContainer.h"

/// One loader slot of the ResourceManager: it takes one queued read through its steps, as far as each allows in a
/// frame. A pack is opened, waits for the packs that it needs while another slot reads them, and then gives its
/// container its assets.
class ResourceStrageLoader {
public:
    enum class State { UnUsed, WWWLoad, WaitDepend, AssetbundleLoadStart, AssetbundleLoad };

    /// One queued read: a pack, or a resource built into the application.
    struct StrageLoadRequest {
        std::shared_ptr<AssetBundleContainer> m_container;
        bool m_isForceResources = false;
    };

    using IsReading = std::function<bool(const AssetBundleContainer& container)>;

    /// `isReading` tells whether some slot is reading a container now.
    explicit ResourceStrageLoader(IsReading isReading) : m_isReading(std::move(isReading)) {}

    bool isUnUsed() const { return m_state == State::UnUsed; }
    bool Reads(const AssetBundleContainer& container) const { return m_request.m_container.get() == &container; }
    /// Takes the read as far as it goes in this frame.
    void Start(StrageLoadRequest request);
    void Update();

private:
    using Step = void (ResourceStrageLoader::*)();

    void LoadAssetBundle();
    void LoadingAssetBundle();
    void LoadResources();
    void LoadingResources();
    bool IsWaitingForDependencise() const;
    void End();

    State m_state = State::UnUsed;
    StrageLoadRequest m_request;
    /// The pack file as it was opened; null when it is missing or damaged.
    std::shared_ptr<Pack> m_downloadWWW;
    Step m_updater = nullptr;
    IsReading m_isReading;
};
