/*
 * Puts the chosen sprite on the SpriteRenderer of the same object and reads it back from there,
 * keeping no copy; without a renderer, Apply does nothing and GetCurrent gives null.
 */
#include "ui/widgets/SpriteSelector.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Describe.h"

DESCRIBE(QMLib::SpriteSelector, QMLib::SpriteSelectorBehaviour) {}

namespace QMLib {

void SpriteSelector::Apply(AssetPtr<Sprite> sprite) {
    const auto renderer = GetObject().Get<SpriteRenderer>();
    if (!renderer) return;
    renderer->sprite = std::move(sprite);
    // A sheet without a material leaves the renderer's own in place.
    if (spritesheet.material) renderer->material = spritesheet.material;
}

AssetPtr<Sprite> SpriteSelector::GetCurrent() const {
    const auto renderer = GetObject().Get<SpriteRenderer>();
    return renderer ? renderer->sprite : nullptr;
}

} // namespace QMLib
