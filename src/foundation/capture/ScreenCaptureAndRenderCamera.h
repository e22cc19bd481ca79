#pragma once

#include "foundation/Engine.h"

namespace engine {
class RawImage;
} // namespace engine

/// Freezes what the camera on its object shows into a still picture.
class ScreenCaptureAndRenderCamera : public Component {
public:
    void SetRawImage(Ref<RawImage> rawImage);
    void OnCaptureScreen(int samplingCount);
    void OnRenderScreen();
};
