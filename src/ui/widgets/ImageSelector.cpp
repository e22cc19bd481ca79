/*
 * Puts a selected sprite on the image and fits the drawing mode to it.
 */
#include "ui/widgets/ImageSelector.h"

#include "engine/scene/Describe.h"
#include "engine/ui/graphics/Image.h"

DESCRIBE(QMLib::ImageSelector, QMLib::SpriteSelectorBehaviour) {}

namespace QMLib {

// SetEnabled is called only on a change between having a sprite and having none, so swapping one
// sprite for another leaves the image's enabled state alone.
void ImageSelector::Apply(AssetPtr<Sprite> sprite) {
    const auto image = GetObject().Get<Image>();
    if (!image) return;

    // A sprite with a border needs Sliced to keep its edges unstretched. Modes other than Simple
    // and Sliced stay as they are.
    const bool hasBorder = sprite && sprite->Layout().border != Vec4(0);
    if (image->mode == ImageMode::Simple || image->mode == ImageMode::Sliced)
        image->mode = hasBorder ? ImageMode::Sliced : ImageMode::Simple;
    if (spritesheet.material) image->material = spritesheet.material;

    // An image without a sprite would draw a plain rectangle.
    if (std::exchange(m_IsCleared, !sprite) != !sprite) image->SetEnabled(!m_IsCleared);
    image->sprite = std::move(sprite);
}

AssetPtr<Sprite> ImageSelector::GetCurrent() const {
    const auto image = GetObject().Get<Image>();
    return image ? image->sprite : nullptr;
}

} // namespace QMLib
