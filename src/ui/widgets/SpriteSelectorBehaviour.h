#pragma once

#include "ui/widgets/Spritesheet.h"

namespace QMLib {

/// Switches the picture of its object by name. Without a sheet it picks from all the sprites that are loaded.
class SpriteSelectorBehaviour : public Component {
public:
    /// A name that is not there clears the picture.
    void Apply(std::string_view spriteName) { Apply(Find(spriteName)); }
    bool Contains(std::string_view spriteName) const { return Find(spriteName) != nullptr; }

    virtual void Apply(AssetPtr<Sprite> sprite) = 0;
    virtual AssetPtr<Sprite> GetCurrent() const = 0;

    Spritesheet spritesheet;

private:
    AssetPtr<Sprite> Find(std::string_view spriteName) const;
};

} // namespace QMLib
