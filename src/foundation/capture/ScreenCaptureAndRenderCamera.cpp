#include "foundation/capture/ScreenCaptureAndRenderCamera.h"

#include "foundation/NotBuilt.h"

void ScreenCaptureAndRenderCamera::SetRawImage(Ref<RawImage>) {
    NotBuilt("ScreenCaptureAndRenderCamera::SetRawImage");
}

void ScreenCaptureAndRenderCamera::OnCaptureScreen(int) {
    NotBuilt("ScreenCaptureAndRenderCamera::OnCaptureScreen");
}

void ScreenCaptureAndRenderCamera::OnRenderScreen() {
    NotBuilt("ScreenCaptureAndRenderCamera::OnRenderScreen");
}
