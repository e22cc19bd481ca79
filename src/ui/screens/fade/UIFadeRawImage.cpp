/*
 * Draws the coverage as the alpha of maskRawImage, which must be bound, and switches that graphic
 * off at 0. A new base colour takes over the present alpha, so it can change during a fade without
 * a jump in coverage.
 */
#include "ui/screens/fade/UIFadeRawImage.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Graphic.h"

DESCRIBE(UIFadeRawImage, Component) {
    FIELD(maskRawImage);
}

DESCRIBE(FadeRawImage, UIFadeRawImage) {}

void UIFadeRawImage::UpdateMaskRange(float range) {
    maskRawImage->SetAlpha(range);
    maskRawImage->SetEnabled(range != 0);
}

Color UIFadeRawImage::BaseColor() const {
    return maskRawImage->color;
}

void UIFadeRawImage::SetBaseColor(Color color) {
    maskRawImage->color = color.WithAlpha(maskRawImage->color.a);
}
