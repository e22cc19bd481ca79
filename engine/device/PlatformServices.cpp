/*
 * Builds the services of a world and hooks their work for each frame into its Input phase. The
 * clock comes first, because the journals made at the end look it up. A headless world gets a
 * clock that moves by frame deltas, an audio device and clipboard told that there is no desktop,
 * and links without an opener. WorkWaiting carries the choice between waiting and polling from
 * SetWaitingForWork to the frame callback.
 */
#include "engine/device/PlatformServices.h"

#include "engine/audio/AudioDevice.h"
#include "engine/device/Achievements.h"
#include "engine/device/Clipboard.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Links.h"
#include "engine/device/Notifications.h"
#include "engine/device/Sharing.h"
#include "engine/device/UsageEvents.h"
#include "engine/io/FileJobs.h"
#include "engine/io/HttpClient.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/World.h"
#include "engine/util/Clock.h"

namespace engine {
namespace {

/// Whether the Input phase waits for the running file and HTTP work, or only moves it on.
struct WorkWaiting {
    bool isWaiting = false;
};

template <class T, class... Arguments>
T& Make(World& world, Arguments&&... arguments) {
    // The frame callbacks keep the returned reference, so the service must live as long as they
    // can run.
    return world.Provide(std::make_shared<T>(std::forward<Arguments>(arguments)...));
}

void ProvideClock(World& world, bool isHeadless) {
    if (!isHeadless) {
        world.Provide<Clock>(std::make_shared<SystemClock>());
        return;
    }
    const auto clock = std::make_shared<ManualClock>();
    // One object under two types: whoever moves the ManualClock also moves the time that users of
    // Clock read.
    world.Provide<ManualClock>(clock);
    world.Provide<Clock>(clock);
    // A frame delta of 0.05 moves the clock on by 50 ms, however long the frame really took.
    world.AddToPhase(Phase::Input,
                     [&world, clock] { clock->Advance(TimeSpan::FromSeconds(world.FrameClock().unscaledDelta)); });
}

void ProvideStorageAndNetwork(World& world, const PlatformOptions& options) {
    Make<Folders>(world, options.folders);
    Make<SettingsStore>(world, options.folders.data / "settings.json");
    Make<CredentialStore>(world, options.folders.data / "credentials.json");
    auto& files = Make<FileJobs>(world);
    auto& http = Make<HttpClient>(world, options.trustedCertificates);

    // Captured by reference below, so a later SetWaitingForWork takes effect the next time the
    // callback runs.
    WorkWaiting& waiting = world.Local<WorkWaiting>();
    waiting.isWaiting = options.isHeadless;
    world.AddToPhase(Phase::Input, [&files, &http, &waiting] {
        if (waiting.isWaiting) {
            files.Finish();
            http.Finish();
        } else {
            files.Poll();
            http.Poll();
        }
    });
}

void ProvideDevice(World& world, const PlatformOptions& options) {
    const bool hasDesktop = !options.isHeadless;
    auto& audio = Make<AudioDevice>(world, hasDesktop);
    world.AddToPhase(Phase::Input, [&world, &audio] { audio.Update(world.FrameClock().unscaledDelta); });

    Make<DeviceInfo>(world, DeviceInfo::OfThisMachine());
    Make<Clipboard>(world, hasDesktop);
    // With an empty opener, Links::Open notes the address and starts no process.
    auto& links = Make<Links>(world, hasDesktop ? "xdg-open" : "");
    world.AddToPhase(Phase::Input, [&links] { links.Poll(); });
    Make<Sharing>(world, options.folders.data / "outbox");

    // Needs ProvideClock to have run. Journal keeps a reference to the clock, so the clock must
    // outlive the services made here.
    const auto journal = [&](const char* name) {
        return Journal(options.folders.data / "journals" / name, Service<Clock>());
    };
    Make<Notifications>(world, journal("notifications.txt"));
    Make<Achievements>(world, journal("achievements.txt"));
    Make<AnalyticsService>(world, journal("analytics.txt"));
    Make<AttributionService>(world, journal("attribution.txt"));
}

} // namespace

void ProvidePlatformServices(World& world, const PlatformOptions& options) {
    ProvideClock(world, options.isHeadless);
    ProvideStorageAndNetwork(world, options);
    ProvideDevice(world, options);
}

// Call it after ProvidePlatformServices, which sets the flag from isHeadless. The kind of clock
// stays as it was chosen there.
void SetWaitingForWork(World& world, bool isWaiting) {
    world.Local<WorkWaiting>().isWaiting = isWaiting;
}

} // namespace engine
