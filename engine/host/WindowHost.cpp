#include "engine/host/WindowHost.h"

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {

/// Sleeps between frames to hold the frame rate.
class FramePacer {
public:
    /// Returns the seconds since the frame before.
    float WaitForFrame(int framesPerSecond) {
        const auto period = Timer::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        // After a slow frame the next is due at once, but lost time is not made up for.
        m_Due = std::max(m_Due + period, Timer::now());
        std::this_thread::sleep_until(m_Due);

        const Timer::time_point now = Timer::now();
        return std::chrono::duration<float>(now - std::exchange(m_LastFrame, now)).count();
    }

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point m_LastFrame = Timer::now();
    Timer::time_point m_Due = m_LastFrame;
};

/// The host chooses the pictures for the screen at its start, so it starts with the window's size in pixels.
HostOptions WithScreenOf(const Window& window, HostOptions options) {
    const Vec2 size = window.PixelSize();
    options.screen.width = static_cast<int>(size.x);
    options.screen.height = static_cast<int>(size.y);
    return options;
}

} // namespace

WindowHost::WindowHost(Window& window, const HostOptions& options)
    : Host(WithScreenOf(window, options), false), m_Window(window) {
    GetWorld().AddToPhase(Phase::Drawing, [this] { Draw(); });
}

void WindowHost::Run() {
    Screen& screen = Service<Screen>();
    Input& input = Service<Input>();
    FramePacer pacer;
    while (!m_Window.IsClosed() && !IsQuitting()) {
        const float seconds = pacer.WaitForFrame(screen.framesPerSecond);
        m_Window.ReadEvents(input);
        m_Window.Synchronize(screen, input);
        RunFrame(seconds);
        m_Window.Present();

        if (m_Window.IsMinimized()) {
            WaitWhileMinimized();
            pacer = {};
        }
    }
}

void WindowHost::Draw() {
    RenderTexture& target = ScreenTarget();
    m_Gpu.SetWindow(&target);
    Renderer::Current().Draw(target);
}

void WindowHost::WaitWhileMinimized() {
    Pause();
    while (m_Window.IsMinimized() && !m_Window.IsClosed()) {
        m_Window.WaitForEvent();
        m_Window.ReadEvents(Service<Input>());
    }
    if (!m_Window.IsClosed()) Resume();
}

} // namespace engine
