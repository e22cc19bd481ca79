#pragma once

#include "ui/widgets/SpriteSelectorBehaviour.h"

namespace QMLib {

/// The selector for the sprite renderer on its object.
class SpriteSelector : public SpriteSelectorBehaviour {
public:
    using SpriteSelectorBehaviour::Apply;
    void Apply(AssetPtr<Sprite> sprite) override;
    AssetPtr<Sprite> GetCurrent() const override;
};

} // namespace QMLib
