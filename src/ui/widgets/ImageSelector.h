#pragma once

#include "ui/widgets/SpriteSelectorBehaviour.h"

namespace QMLib {

/// The selector for the UI image on its object.
class ImageSelector : public SpriteSelectorBehaviour {
public:
    using SpriteSelectorBehaviour::Apply;
    void Apply(AssetPtr<Sprite> sprite) override;
    AssetPtr<Sprite> GetCurrent() const override;

private:
    bool m_IsCleared = false;
};

} // namespace QMLib
