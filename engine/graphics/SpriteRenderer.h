#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteCollection.h"

namespace engine {

/// Shows one sprite at its object, in world units.
class SpriteRenderer : public Drawable {
public:
    /// Shows the sprite of that name from `collection`. False, with nothing changed, when there is none.
    bool SetSprite(std::string_view name);

    void Draw(DrawList& list) override;
    bool IsInView(const DrawList& list) const override;

    AssetPtr<Sprite> sprite;
    AssetPtr<SpriteCollection> collection;
    Color color{1, 1, 1, 1};
    /// Scales the picture without the object's children. A negative factor mirrors it.
    Vec3 scale{1, 1, 1};
    /// Null for the default material.
    std::shared_ptr<Material> material;
    /// For templates: what `material` is made from.
    std::string shader;
    BlendMode blend = BlendMode::Normal;

protected:
    void OnCreated() override;

private:
    /// Whether its own or its object's scale leaves the picture no area, so that nothing of it shows.
    bool IsFlattened() const;
};

} // namespace engine
