/*
 * Looks a sprite name up in the sheet if it has a collection, with no fallback to the loaded
 * assets.
 */
#include "ui/widgets/SpriteSelectorBehaviour.h"

#include "engine/scene/Describe.h"

DESCRIBE(QMLib::SpriteSelectorBehaviour, Component) {
    FIELD(spritesheet);
}

namespace QMLib {

AssetPtr<Sprite> SpriteSelectorBehaviour::Find(std::string_view spriteName) const {
    return spritesheet ? spritesheet.Find(spriteName) : FindAsset<Sprite>(spriteName);
}

} // namespace QMLib
