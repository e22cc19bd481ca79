#pragma once

#include "engine/graphics/gpu/Gpu.h"
#include "engine/host/Host.h"
#include "engine/host/Window.h"

namespace engine {

/// Runs the game in a desktop window, in real time. Minimising the window pauses it.
class WindowHost : public Host {
public:
    /// `window` must outlive the host.
    WindowHost(Window& window, const HostOptions& options);

    /// Returns when the window is closed or the game quits.
    void Run();

private:
    void Draw();
    void WaitWhileMinimized();

    Window& m_Window;
    Gpu m_Gpu;
};

} // namespace engine
