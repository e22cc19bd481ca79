/*
 * Passes the coverage to the wipe material as its complement, so 0.25 becomes a _Range of 0.75,
 * and switches the graphic off at 0.
 */
#include "ui/screens/fade/UIFadeImage.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Describe.h"

DESCRIBE(UIFadeImage, RawImage) {
    FIELD(maskTexture);
}

void UIFadeImage::UpdateMaskRange(float range) {
    Wipe().SetFloat("_Range", 1 - range);
    SetEnabled(range != 0);
}

void UIFadeImage::UpdateMaskTexture(AssetPtr<Texture> mask) {
    texture = maskTexture = std::move(mask);
    Wipe().SetTexture("_MaskTex", maskTexture);
}

Material& UIFadeImage::Wipe() {
    if (!material) {
        material = std::make_shared<Material>("UI/Wipe");
        // UpdateMaskTexture calls Wipe again, so the material must be set by now, or the two would
        // call each other without end.
        UpdateMaskTexture(maskTexture);
    }
    return *material;
}
