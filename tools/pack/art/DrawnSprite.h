#pragma once

#include "tools/pack/art/ArtFolder.h"
#include "tools/pack/art/Picture.h"

namespace pack {

struct DrawnSprite {
    const SpriteRecipe* recipe = nullptr;
    Picture picture;
    /// Pixels of the picture for each pixel of the design.
    float scale = 1;
    /// The pivot unless the recipe gives one: the centre, or where its `origin` lies.
    std::vector<float> usualPivot{0.5f, 0.5f};
};

/// Draws every sprite of the folder but the aliases.
std::vector<DrawnSprite> DrawSprites(const ArtFolder& folder);

} // namespace pack
