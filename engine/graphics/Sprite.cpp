/*
 * Turns a rectangle of a texture into a quad around its pivot when the sprite is made, and finds
 * its material when first asked. Sprites of one texture share that material through a map of weak
 * pointers, which the sprites themselves keep alive.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"

#include <map>

namespace engine {

namespace {

/// A material keeps its texture alive, so a living entry never belongs to an earlier texture at the same address.
std::shared_ptr<Material> SharedMaterial(const AssetPtr<Texture>& texture) {
    static std::map<const Texture*, std::weak_ptr<Material>> materials;
    if (auto material = materials[texture.get()].lock()) return material;

    // This also removes the empty entry that the lookup above has just made.
    std::erase_if(materials, [](const auto& entry) { return entry.second.expired(); });
    auto material = std::make_shared<Material>("Default", texture);
    materials[texture.get()] = material;
    return material;
}

} // namespace

Sprite::Sprite(std::string name, AssetPtr<Texture> texture, const SpriteLayout& layout)
    : m_Texture(std::move(texture)), m_Layout(layout) {
    SetName(std::move(name));
    // With 200 × 100 pixels, 100 to the unit and a centred pivot, the quad runs from (-1, -0.5) to
    // (1, 0.5).
    const Vec2 lowerLeft = -layout.pivot * WorldSize();
    m_Geometry.AddQuad(lowerLeft, lowerLeft + WorldSize(), Uv({0, 0}), Uv({1, 1}));
}

Sprite::Sprite(const AssetPtr<Texture>& texture) : Sprite({}, texture, {.size = texture->Size()}) {}

const std::shared_ptr<Material>& Sprite::GetMaterial() const {
    if (!m_Material) m_Material = SharedMaterial(m_Texture);
    return m_Material;
}

// Fractions count upwards but texture rows downwards, hence the flip: with origin (10, 20) and
// size (30, 40), fraction (0, 0) is pixel (10, 60).
Vec2 Sprite::Uv(Vec2 fraction) const {
    return (m_Layout.origin + m_Layout.size * Vec2(fraction.x, 1 - fraction.y)) / m_Texture->Size();
}

} // namespace engine
