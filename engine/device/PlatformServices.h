#pragma once

#include "engine/io/Folders.h"

namespace engine {

class World;

struct PlatformOptions {
    Folders folders;
    /// See HttpClient.
    std::filesystem::path trustedCertificates;
    /// Leaves the desktop and the sound card alone, and makes every run the same: the Clock is a ManualClock that moves
    /// with the frames, and each frame first waits for the running file and HTTP work, unless SetWaitingForWork says
    /// otherwise.
    bool isHeadless = false;
};

/// Gives WORLD the services of the machine, and keeps them running in its Input phase: Clock, Folders, SettingsStore,
/// CredentialStore, FileJobs, HttpClient, AudioDevice, DeviceInfo, Clipboard, Links, Sharing, Notifications,
/// Achievements, AnalyticsService and AttributionService. A headless world can also ask for ManualClock.
void ProvidePlatformServices(World& world, const PlatformOptions& options);

/// Whether a headless world's frames wait for the running file and HTTP work. A host that measures its frames as a
/// window's lets that work go on beside them instead, as a window does, so that no frame holds the peer's time.
void SetWaitingForWork(World& world, bool isWaiting);

} // namespace engine
