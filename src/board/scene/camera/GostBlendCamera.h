#pragma once

#include "foundation/SingletonComponent.h"

namespace engine {
class RawImage;
class Texture;
} // namespace engine

/// Lays what a camera has captured over the scene, and fades it.
class GostBlendCamera : public App::SingletonComponent<GostBlendCamera> {
public:
    void SetGostRenderTexture(AssetPtr<Texture> tex);
    void Fade(float alpha, float time);
    void Update() override;

private:
    DESCRIBED;

    Ref<RawImage> m_Overlay;
    float m_NextAlpha = 1;
    float m_Speed = 0; ///< Opacity per second; 0 at rest.
};
