#pragma once

#include "ui/screens/fade/IFade.h"

namespace engine {
class Graphic;
} // namespace engine

/// Draws a fade as the opacity of one graphic.
class UIFadeRawImage : public Component, public IFade {
public:
    void UpdateMaskRange(float range) override;
    Color BaseColor() const override;
    void SetBaseColor(Color color) override;

    Ref<Graphic> maskRawImage;
};

/// Templates may use either name.
class FadeRawImage : public UIFadeRawImage {};
