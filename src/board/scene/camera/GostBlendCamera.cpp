/*
 * Moves the overlay's opacity toward a target a little in each update, at a speed that is fixed
 * when a fade is asked for.
 */
#include "board/scene/camera/GostBlendCamera.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/RawImage.h"

DESCRIBE(GostBlendCamera, Component) {
    FIELD(m_Overlay);
}

void GostBlendCamera::SetGostRenderTexture(AssetPtr<Texture> tex) {
    m_Overlay->texture = std::move(tex);
}

void GostBlendCamera::Fade(float alpha, float time) {
    m_NextAlpha = alpha;
    m_Speed = time > 0 ? std::abs(alpha - m_Overlay->color.a) / time : 0;
    if (time <= 0) m_Overlay->SetAlpha(alpha);
}

void GostBlendCamera::Update() {
    const float alpha = m_Overlay->color.a;
    const float step = m_Speed * Time::Delta();
    // Clamping the target to one step around the present value prevents overshooting, and a speed
    // of 0 holds the opacity still.
    m_Overlay->SetAlpha(std::clamp(m_NextAlpha, alpha - step, alpha + step));
}
