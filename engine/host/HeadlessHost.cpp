/*
 * Runs the world in fixed steps and draws only when a picture is wanted, unless drawing every
 * frame is switched on. The constructor hangs the drawing on the world's drawing phase, so that
 * RunFrame reaches it, while Screenshot draws outside a frame. The device is made at its first
 * need by StartGraphics.
 */
#include "engine/host/HeadlessHost.h"

#include "engine/device/PlatformServices.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/graphics/gpu/OffscreenContext.h"
#include "engine/io/Files.h"

namespace engine {

// The order of the members matters: the context is made first and destroyed last, so it is current
// for the whole life of the Gpu.
struct HeadlessHost::Device {
    OffscreenContext context;
    Gpu gpu;
};

HeadlessHost::HeadlessHost(const HostOptions& options) : Host(options, true) {
    Texture::SetDecodingAhead(false);
    GetWorld().AddToPhase(Phase::Drawing, [this] {
        Renderer& renderer = Renderer::Current();
        if (m_IsDrawingEveryFrame) {
            renderer.Draw(ScreenTarget());
            m_Device->gpu.Finish();
        } else if (renderer.IsImageWanted()) {
            // There may be no device yet in this branch, so it must not touch m_Device.
            renderer.Draw(ScreenTarget());
        }
    });
}

HeadlessHost::~HeadlessHost() {
    // The setting is static and outlives this host, so it is switched on again here.
    Texture::SetDecodingAhead(true);
}

void HeadlessHost::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        RunFrame(FrameSeconds);
}

void HeadlessHost::Resize(int width, int height) {
    Screen& screen = Service<Screen>();
    screen.width = width;
    screen.height = height;
}

Input& HeadlessHost::GetInput() {
    return Service<Input>();
}

void HeadlessHost::Tap(Vec2 screenPoint) {
    // Both events are queued at once, but Input holds the release back until the press has had its
    // frame.
    GetInput().Press(0, screenPoint);
    GetInput().Release(0, screenPoint);
    Step(2);
}

void HeadlessHost::StartGraphics() {
    if (!m_Device) m_Device = std::make_unique<Device>();
}

void HeadlessHost::SetDrawingEveryFrame(bool isDrawing) {
    // The device must exist before the flag is set, because the drawing step then uses m_Device
    // without a check.
    if (isDrawing) StartGraphics();
    m_IsDrawingEveryFrame = isDrawing;
    Texture::SetDecodingAhead(isDrawing);
    SetWaitingForWork(GetWorld(), !isDrawing);
}

Bitmap HeadlessHost::Screenshot() {
    StartGraphics();
    Renderer::Current().Draw(ScreenTarget());
    return m_Device->gpu.ReadBack(ScreenTarget());
}

bool HeadlessHost::SaveScreenshot(const std::filesystem::path& file) {
    return Files::WriteAtomically(file, Screenshot().EncodePng());
}

} // namespace engine
