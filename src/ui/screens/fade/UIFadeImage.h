#pragma once

#include "engine/ui/graphics/RawImage.h"
#include "ui/screens/fade/IFade.h"

/// Draws a fade as a wipe: the brighter a point of the mask, the sooner it is covered.
class UIFadeImage : public RawImage, public IFade {
public:
    void UpdateMaskRange(float range) override;
    Color BaseColor() const override { return color; }
    void SetBaseColor(Color value) override { color = value.WithAlpha(color.a); }
    void UpdateMaskTexture(AssetPtr<Texture> mask);

    AssetPtr<Texture> maskTexture;

private:
    Material& Wipe();
};
