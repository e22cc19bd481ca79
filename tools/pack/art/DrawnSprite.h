#pragma once

#include "tools/pack/art/ArtFolder.h"
#include "tools/pack/art/Picture.h"

namespace pack {

struct DrawnSprite {
    const SpriteRecipe* recipe = nullptr;
    Picture picture;
    /// Pixels of the picture for each pixel of the design.
    float scale = 1;
};

/// Draws every sprite of the folder but the aliases.
std::vector<DrawnSprite> DrawSprites(const ArtFolder& folder);

} // namespace pack
