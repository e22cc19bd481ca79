#pragma once

#include "engine/graphics/Bitmap.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"

namespace engine {

/// Runs the game without a window, in equal steps and as fast as it can. Ending one and making another on the same
/// folders is a restart of the game.
class HeadlessHost : public Host {
public:
    static constexpr float FrameSeconds = 1.0f / 30;

    explicit HeadlessHost(const HostOptions& options);
    ~HeadlessHost();

    void Step(int frames = 1);
    void Resize(int width, int height);

    /// Takes touches, keys and text, which the game sees in the next frame.
    Input& GetInput();
    /// Presses and releases one finger, which takes two frames.
    void Tap(Vec2 screenPoint);

    /// Starts the graphics device, which otherwise waits for the first screenshot. What the game captures or blurs
    /// before then is blank.
    void StartGraphics();
    /// Draws every frame to the end, as a window would, and not only when a picture is asked for, and lets the file and
    /// HTTP work go on beside the frames, as a window does. For measuring.
    void SetDrawingEveryFrame(bool isDrawing);
    /// Draws the world as the last frame left it.
    Bitmap Screenshot();
    /// False when the PNG file cannot be written.
    bool SaveScreenshot(const std::filesystem::path& file);

private:
    struct Device;

    std::unique_ptr<Device> m_Device;
    bool m_IsDrawingEveryFrame = false;
};

} // namespace engine
