#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/ImageMesh.h"
#include "engine/ui/layout/LayoutSize.h"

namespace engine {

enum class ImageMode { Simple, Sliced, Tiled, Filled };

/// Shows a sprite, or a plain rectangle when it has none.
class Image : public Graphic, public ILayoutElement {
public:
    /// Shows the sprite of that name. When there is none the image shows nothing, and MissingSprite tells.
    void SetSprite(std::string_view name);
    /// For those who look sprites up themselves: `name` was asked for, and `found` may be null.
    void SetSprite(std::string_view name, AssetPtr<Sprite> found);
    /// The name of a sprite that was asked for and is not there; otherwise empty.
    std::string MissingSprite() const { return sprite ? "" : m_MissingSprite; }

    /// The sprite's natural size in canvas units.
    Vec2 PreferredSize() const;
    void SetNativeSize();

    const Texture* MainTexture() const override;
    float PreferredLength(int axis) override;

    AssetPtr<Sprite> sprite;
    ImageMode mode = ImageMode::Simple;
    /// How much of it shows in the mode Filled, from 0 to 1.
    float fill = 1;
    FillDirection fillDirection = FillDirection::Right;
    /// In the modes Simple and Filled, fits the sprite into the rectangle instead of stretching it.
    bool preserveAspect = false;

protected:
    void BuildMesh(Mesh& mesh) override;
    bool HasChanged() override;

private:
    std::string m_MissingSprite;
    std::tuple<AssetPtr<Sprite>, ImageMode, float, FillDirection, bool> m_Built;
};

} // namespace engine
