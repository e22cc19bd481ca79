#pragma once

#include "engine/graphics/Screen.h"
#include "engine/host/Config.h"
#include "engine/io/Folders.h"
#include "engine/scene/World.h"

#include <chrono>

namespace engine {

class RenderTexture;

struct HostOptions {
    Folders folders;
    /// What the pack tool built. Without it the world has no assets.
    std::filesystem::path content;
    /// The host itself reads "certificate_file": the certificates to trust in place of the system's.
    Config config;
    std::uint64_t seed = 1;
    Screen screen;
};

/// What the window host and the headless host share: the world, its services, and the target that is the screen.
class Host {
public:
    World& GetWorld() { return m_World; }
    bool IsQuitting() const;

    /// The game goes to the background, and comes back.
    void Pause();
    void Resume();
    bool IsPaused() const { return m_IsPaused; }

protected:
    Host(const HostOptions& options, bool isHeadless);
    ~Host();

    void RunFrame(float seconds);
    /// Made anew whenever the screen changes its size.
    RenderTexture& ScreenTarget();

private:
    /// Small blocks freed amid the allocator's heap, as a closed window's objects leave them, keep their pages until
    /// the allocator is told to give those back: the host tells it at most once a second.
    void GiveBackFreedPages();

    World m_World;
    std::chrono::steady_clock::time_point m_FreedPagesGivenAt;
    std::unique_ptr<RenderTexture> m_ScreenTarget;
    bool m_IsPaused = false;
};

} // namespace engine
