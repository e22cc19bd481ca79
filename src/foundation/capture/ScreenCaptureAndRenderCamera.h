#pragma once

#include "engine/graphics/CameraHook.h"
#include "foundation/Engine.h"

namespace engine {
class Camera;
class RawImage;
} // namespace engine

/// Freezes what the camera on its object shows into a blurred still picture, so that the cameras can rest while a
/// window covers the board.
class ScreenCaptureAndRenderCamera : public Component, public CameraHook {
public:
    /// The image that shows the still picture. It is hidden until then.
    void SetRawImage(Ref<RawImage> rawImage);
    /// Freezes the view once the camera has next drawn. More samples blur it more.
    void OnCaptureScreen(int samplingCount);
    /// Makes the view live again.
    void OnRenderScreen();
    void OnEnableCaptureCamera(bool flag);

    bool WantsImage() const override { return m_CaptureRequest; }
    void OnCameraDrawn(RenderTexture& image) override;

private:
    DESCRIBED;

    std::string m_CaptureEffectShader = "Blur";
    int m_SamplingCount = 1;
    std::vector<Ref<Camera>> m_CaptureCameraList;
    Ref<RawImage> m_ScreenImage;
    bool m_CaptureRequest = false;
};
