/*
 * Turns a sprite and its settings into the triangles of a canvas picture. SetSprite or a direct
 * write to the fields changes the input. HasChanged compares that with the copy in m_Built, and
 * BuildMesh renews the copy and leaves the shapes to ImageMesh.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Describe.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(engine::Image, engine::Graphic) {
    OPTIONAL_FIELD(sprite);
    OPTIONAL_FIELD(mode);
    OPTIONAL_FIELD(fill);
    OPTIONAL_FIELD(fillDirection);
    OPTIONAL_FIELD(preserveAspect);
}

namespace engine {

void Image::SetSprite(std::string_view name) {
    SetSprite(name, FindAsset<Sprite>(name));
}

void Image::SetSprite(std::string_view name, AssetPtr<Sprite> found) {
    m_MissingSprite = found ? "" : name;
    sprite = std::move(found);
    // HasChanged can't see a step from no sprite to a missing one, as the pointer stays null.
    SetVerticesDirty();
}

Vec2 Image::PreferredSize() const {
    return sprite ? sprite->CanvasSize() : Vec2(0);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    GetRect().SetWidth(PreferredSize().x);
    GetRect().SetHeight(PreferredSize().y);
}

const Texture* Image::MainTexture() const {
    return sprite ? sprite->GetTexture().get() : nullptr;
}

float Image::PreferredLength(int axis) {
    // A frame is as large as what it holds.
    return mode == ImageMode::Sliced || mode == ImageMode::Tiled ? 0 : PreferredSize()[axis];
}

void Image::BuildMesh(Mesh& mesh) {
    // Stored before the early return, so that an image that shows nothing isn't built again each
    // time.
    m_Built = {sprite, mode, fill, fillDirection, preserveAspect};
    const RectTransform& rect = GetRect();
    Vec2 size = rect.Extent();
    if (size.x <= 0 || size.y <= 0 || !MissingSprite().empty()) return;
    if (preserveAspect && sprite && (mode == ImageMode::Simple || mode == ImageMode::Filled)) {
        // A sprite of 50 by 50 in a rectangle of 200 by 100 has room for 4 and 2, so it becomes
        // 100 by 100.
        const Vec2 room = size / PreferredSize();
        size = PreferredSize() * std::min(room.x, room.y);
    }

    // Taking the pivot's share of the final size keeps a fitted picture on the pivot.
    ImageMesh builder(mesh, sprite.get(), -rect.Pivot() * size, size, ToPixel(color));
    switch (mode) {
    case ImageMode::Simple: return builder.AddSimple();
    case ImageMode::Sliced: return builder.AddSliced();
    case ImageMode::Tiled: return builder.AddTiled();
    case ImageMode::Filled: return builder.AddFilled(fill, fillDirection);
    }
}

bool Image::HasChanged() {
    return m_Built != std::tie(sprite, mode, fill, fillDirection, preserveAspect);
}

} // namespace engine
