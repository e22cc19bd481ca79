#pragma once

#include "engine/core/Asset.h"
#include "engine/graphics/Mesh.h"

#include <memory>
#include <string>

namespace engine {

class Material;
class Texture;

/// Where a sprite lies in its texture, and how it is placed and stretched.
struct SpriteLayout {
    /// The top left corner and the size, in the texture's pixels.
    Vec2 origin{};
    Vec2 size{};
    /// The point that stands on the object's position: (0, 0) is the lower left corner, (1, 1) the upper right.
    Vec2 pivot{0.5f, 0.5f};
    /// The rim that slicing does not stretch, in the texture's pixels: left, bottom, right, top.
    Vec4 border{};
    /// Texture pixels to one world unit.
    float pixelsPerUnit = 100;
    /// Texture pixels to one canvas unit: 2 for art rendered at twice its size.
    float density = 1;
};

/// A named picture in a texture.
class Sprite : public Asset {
public:
    static constexpr std::string_view Kind = "sprite";

    Sprite(std::string name, AssetPtr<Texture> texture, const SpriteLayout& layout);
    /// The whole of `texture`.
    explicit Sprite(const AssetPtr<Texture>& texture);

    const AssetPtr<Texture>& GetTexture() const { return m_Texture; }
    const SpriteLayout& Layout() const { return m_Layout; }
    /// The default material with the sprite's texture: one object for all the sprites of a texture.
    const std::shared_ptr<Material>& GetMaterial() const;

    Vec2 WorldSize() const { return m_Layout.size / m_Layout.pixelsPerUnit; }
    Vec2 CanvasSize() const { return m_Layout.size / m_Layout.density; }
    /// The border in canvas units.
    Vec4 CanvasBorder() const { return m_Layout.border / m_Layout.density; }
    /// The texture coordinate of a point of the picture: (0, 0) is its lower left corner, (1, 1) its upper right.
    Vec2 Uv(Vec2 fraction) const;
    /// A white rectangle around the pivot, in world units. Its corners: lower left, upper left, upper right, lower
    /// right.
    const Mesh& Geometry() const { return m_Geometry; }

private:
    AssetPtr<Texture> m_Texture;
    SpriteLayout m_Layout;
    Mesh m_Geometry;
    mutable std::shared_ptr<Material> m_Material;
};

} // namespace engine
