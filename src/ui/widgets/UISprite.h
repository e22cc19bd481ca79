#pragma once

#include "engine/ui/graphics/Image.h"
#include "foundation/Engine.h"

/// Draws its sprite's own polygon, at the sprite's own size, whatever its rectangle is.
class UISprite : public Image {
protected:
    void BuildMesh(Mesh& mesh) override;
};
