/*
 * Creates one render texture at start and shares it between the camera on this object and the
 * ghost overlay.
 */
#include "foundation/capture/ScreenCapture.h"

#include "board/scene/camera/GostBlendCamera.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Describe.h"

DESCRIBE(ScreenCapture, Component) {
    FIELD(m_ResolutionWidth);
    FIELD(m_ResolutionHeight);
}

void ScreenCapture::OnStarted() {
    const Screen& screen = Service<Screen>();
    // Width and height fall back separately: 512 by 0 gives 512 by the screen's height.
    const int width = m_ResolutionWidth < 1 ? screen.width : m_ResolutionWidth;
    const int height = m_ResolutionHeight < 1 ? screen.height : m_ResolutionHeight;
    const auto texture = std::make_shared<RenderTexture>(width, height);
    GetObject().Get<Camera>()->targetTexture = texture;
    // Without an overlay the camera still draws into the texture.
    if (const auto& overlay = GostBlendCamera::Instance()) overlay->SetGostRenderTexture(texture);
}
