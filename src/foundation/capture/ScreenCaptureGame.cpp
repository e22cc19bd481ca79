/*
 * Takes a captioned picture of the game in two passes and writes it as a PNG file. The first pass
 * copies what the target cameras show; that copy goes into the overlay, and the second pass draws
 * the overlay at a hidden depth. Shoot sets m_Wanted and waits, and OnCameraDrawn fills the
 * texture and clears m_Wanted, which lets the routine go on.
 */
#include "foundation/capture/ScreenCaptureGame.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Screen.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"

DESCRIBE(ScreenCaptureGame, Component) {
    FIELD(m_TargetCameraList);
    FIELD(m_RootObject);
    FIELD(m_Capture);
    FIELD(m_Text);
}

namespace {

/// What is drawn at this depth is covered by the other cameras before the player sees it.
constexpr float HiddenDepth = -100;
constexpr float JustAbove = 0.5f;

} // namespace

void ScreenCaptureGame::CreateScreenShot(const std::string& imageFileName) {
    if (m_IsScreenShot) return;
    // Assumed until Execute has written the file, so a refusal below counts as a failure. A call
    // during a running capture leaves the flag alone.
    m_HasFailed = true;
    const auto file = Files::Inside(Service<Folders>().data, imageFileName);
    if (file && Files::Remove(*file) && IsUsedScreenShot()) StartRoutine(Execute(*file));
}

bool ScreenCaptureGame::IsUsedScreenShot() const {
    return !m_IsScreenShot && m_Capture && m_Text && m_RootObject && m_SelfCamera && !m_TargetCameraList.empty();
}

void ScreenCaptureGame::OnCameraDrawn(RenderTexture& image) {
    // Emptying m_Wanted in the same step ends the wait in Shoot and limits a request to one
    // picture.
    Graphics::Blit(image, *std::exchange(m_Wanted, nullptr));
}

void ScreenCaptureGame::OnCreated() {
    m_SelfCamera = GetObject().Get<Camera>();
    if (m_Text) m_Text->SetTextId("Global/800001");
    Rest();
}

Routine ScreenCaptureGame::Execute(std::filesystem::path file) {
    const Guard busy = Hold(m_IsScreenShot);
    // Destroyed before the guard above, so the overlay and the camera are at rest before the busy
    // flag is released.
    const Guard rest = Finally([this] { Rest(); });
    m_Capture->texture = co_await Shoot(DepthAboveTargets());
    // Shown after the first pass, so that the overlay does not appear in its own background.
    m_RootObject->SetActive(true);
    const std::shared_ptr<RenderTexture> picture = co_await Shoot(HiddenDepth);

    const std::string png = picture->Pixels().EncodePng();
    m_HasFailed = png.empty() || !Files::WriteAtomically(file, png);
    if (m_HasFailed) Log(LogLevel::Error, "cannot write " + file.string());
}

RoutineOf<std::shared_ptr<RenderTexture>> ScreenCaptureGame::Shoot(float depth) {
    const auto picture = std::make_shared<RenderTexture>(Service<Screen>().width, Service<Screen>().height);
    m_Wanted = picture;
    m_SelfCamera->depth = depth;
    m_SelfCamera->SetEnabled(true);
    // The local pointer keeps the texture alive after OnCameraDrawn has let go of m_Wanted. The
    // camera stays enabled until Rest.
    co_await While([this] { return WantsImage(); });
    co_return picture;
}

float ScreenCaptureGame::DepthAboveTargets() const {
    float depth = HiddenDepth;
    for (const Ref<Camera>& camera : m_TargetCameraList) {
        // Equal depths count too, so the result ends up above the highest enabled target: depths 0
        // and 2 raise it to 0.5 and then 2.5. With no enabled target it stays at HiddenDepth.
        if (camera && camera->IsEnabled() && depth <= camera->depth) depth = camera->depth + JustAbove;
    }
    return depth;
}

// Runs at creation as well as after a capture, hence the test of each reference.
void ScreenCaptureGame::Rest() {
    m_Wanted = nullptr;
    if (m_RootObject) m_RootObject->SetActive(false);
    if (m_Capture) m_Capture->texture = nullptr;
    if (m_SelfCamera) m_SelfCamera->SetEnabled(false);
}
