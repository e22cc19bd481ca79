#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// Shows a solid cube with rounded edges, lit from the upper left. Each face is covered by an opaque sprite. Its side
/// away from the camera is left out, so several cubes cover each other when the farthest is drawn first.
class CubeRenderer : public Drawable {
public:
    void Draw(DrawList& list) override;

    /// The faces toward -z (the camera), +z, -x, +x, +y and -y. A face without a sprite is plain.
    AssetPtr<Sprite> front;
    AssetPtr<Sprite> back;
    AssetPtr<Sprite> left;
    AssetPtr<Sprite> right;
    AssetPtr<Sprite> top;
    AssetPtr<Sprite> bottom;
    /// The length of an edge.
    float size = 1;
    /// The radius of the edges, as a fraction of `size`.
    float rounding = 0.14f;
    Color color{1, 1, 1, 1};

private:
    /// `across` and `up` are the directions of the picture's right and top sides.
    void DrawFace(DrawList& list, const Sprite* sprite, Vec3 across, Vec3 up) const;
};

} // namespace engine
