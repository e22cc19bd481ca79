/*
 * Replaces live cameras with a blurred still and brings them back on demand. OnCaptureScreen
 * merely raises a flag; WantsImage reports it, and OnCameraDrawn then makes the still, shows it
 * and switches the listed cameras off. OnRenderScreen undoes this.
 */
#include "foundation/capture/ScreenCaptureAndRenderCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/scene/Describe.h"
#include "engine/ui/graphics/RawImage.h"

DESCRIBE(ScreenCaptureAndRenderCamera, Component) {
    FIELD(m_CaptureEffectShader);
    FIELD(m_CaptureCameraList);
    OPTIONAL_FIELD(m_ScreenImage);
}

void ScreenCaptureAndRenderCamera::SetRawImage(Ref<RawImage> rawImage) {
    m_ScreenImage = std::move(rawImage);
    if (m_ScreenImage) m_ScreenImage->SetEnabled(false);
}

void ScreenCaptureAndRenderCamera::OnCaptureScreen(int samplingCount) {
    m_CaptureRequest = true;
    m_SamplingCount = samplingCount;
}

void ScreenCaptureAndRenderCamera::OnRenderScreen() {
    OnEnableCaptureCamera(true);
    // Also drops a request that has not been served yet, so the view does not freeze afterwards.
    m_CaptureRequest = false;
    if (!m_ScreenImage) return;
    m_ScreenImage->SetEnabled(false);
    m_ScreenImage->texture = nullptr;
}

void ScreenCaptureAndRenderCamera::OnEnableCaptureCamera(bool flag) {
    for (const Ref<Camera>& camera : m_CaptureCameraList) {
        if (camera) camera->SetEnabled(flag);
    }
}

void ScreenCaptureAndRenderCamera::OnCameraDrawn(RenderTexture& image) {
    constexpr int FewestPasses = 2;
    // Cleared before the image is tested, so a request without an image to show ends here.
    m_CaptureRequest = false;
    if (!m_ScreenImage) return;

    // A count of 1 is raised to 2, while 5 stays 5.
    Graphics::Blur(image, Material(m_CaptureEffectShader), std::max(m_SamplingCount, FewestPasses));
    // The still gets a texture of its own, so it does not depend on the camera's image after this
    // call.
    const auto still = std::make_shared<RenderTexture>(image.Width(), image.Height());
    Graphics::Blit(image, *still);
    m_ScreenImage->texture = still;
    m_ScreenImage->SetEnabled(true);
    OnEnableCaptureCamera(false);
}
