#include "engine/host/Host.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"
#include "engine/device/PlatformServices.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"

#include <malloc.h>

namespace engine {
namespace {

/// Larger blocks than this get pages of their own.
constexpr int LargeBlockBytes = 1 << 20;
constexpr auto FreedPagesInterval = std::chrono::seconds(1);

} // namespace

Host::Host(const HostOptions& options, bool isHeadless) {
    // Pictures come and go in blocks of megabytes. With pages of their own they go back to the system as soon as they
    // are let go; otherwise the allocator raises its bar for that after the first, and the freed blocks stay with it.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    m_World.Provide(std::make_shared<Config>(options.config));
    m_World.Provide(std::make_shared<Screen>(options.screen));
    m_World.Provide(std::make_shared<Random>(options.seed));
    m_World.Provide(std::make_shared<Input>());
    m_World.Provide(std::make_shared<Application>());
    ProvidePlatformServices(m_World, {options.folders, options.config.Get("certificate_file"), isHeadless});
    if (options.content.empty()) return;
    const auto assets = std::make_shared<AssetLibrary>(options.content);
    // A window's pictures have twice the pixels of their design size, and the canvas draws that at its scale. Up to
    // a scale of 1, the screen shows no more than the half pages hold.
    assets->SetUsesHalfPages(CanvasScaler().FactorFor(options.screen.Size()) <= 1);
    m_World.Provide<AssetLibrary>(assets);
    m_World.Provide<AssetSource>(assets);
}

Host::~Host() {
    m_World.NotifyQuitting();
}

bool Host::IsQuitting() const {
    return Service<Application>().IsQuitting();
}

void Host::Pause() {
    if (std::exchange(m_IsPaused, true)) return;
    Service<Input>().CancelTouches();
    m_World.NotifyPaused();
    Service<AudioDevice>().SetSuspended(true);
}

void Host::Resume() {
    if (!std::exchange(m_IsPaused, false)) return;
    Service<AudioDevice>().SetSuspended(false);
    m_World.NotifyResumed();
}

void Host::RunFrame(float seconds) {
    Service<Input>().BeginFrame();
    Renderer::Current().BeginFrame();
    m_World.RunFrame(seconds);
    GiveBackFreedPages();
}

void Host::GiveBackFreedPages() {
    const auto now = std::chrono::steady_clock::now();
    if (now - m_FreedPagesGivenAt < FreedPagesInterval) return;
    m_FreedPagesGivenAt = now;
    malloc_trim(0);
}

RenderTexture& Host::ScreenTarget() {
    const Screen& screen = Service<Screen>();
    if (!m_ScreenTarget || m_ScreenTarget->Size() != screen.Size()) {
        m_ScreenTarget = std::make_unique<RenderTexture>(screen.width, screen.height);
    }
    return *m_ScreenTarget;
}

} // namespace engine
