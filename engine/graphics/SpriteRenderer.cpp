/*
 * Draws a sprite's ready-made quad with the object's transform, the renderer's own scale and a
 * tint. The view test uses the same quad and scale, so it must change along with the drawing.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

DESCRIBE(engine::SpriteRenderer, engine::Drawable) {
    OPTIONAL_FIELD(sprite);
    OPTIONAL_FIELD(collection);
    OPTIONAL_FIELD(color);
    OPTIONAL_FIELD(scale);
    OPTIONAL_FIELD(shader);
    OPTIONAL_FIELD(blend);
}

namespace engine {

bool SpriteRenderer::SetSprite(std::string_view name) {
    const auto found = collection ? collection->Find(name) : nullptr;
    if (found) sprite = found;
    return found != nullptr;
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    const Mat4& toWorld = GetObject().LocalToWorld();
    const Paint paint{sprite->GetTexture().get(), material.get(), ToPixel(color)};
    // The scale is multiplied in on the right, so it acts along the sprite's own axes, before the
    // object's turn and position.
    list.Add(sprite->Geometry(), scale == Vec3(1) ? toWorld : glm::scale(toWorld, scale), paint);
}

bool SpriteRenderer::IsInView(const DrawList& list) const {
    if (!sprite || IsFlattened()) return false;
    // Corners 0 and 2 are opposite ones in the quad's order. A negative factor swaps them, so x
    // from -1 to 1 is passed as 1 to -1.
    const Vertex* corners = sprite->Geometry().vertices.data();
    const Vec3& lowerLeft = corners[0].position;
    const Vec3& upperRight = corners[2].position;
    return list.Shows({lowerLeft.x * scale.x, lowerLeft.y * scale.y}, {upperRight.x * scale.x, upperRight.y * scale.y},
                      GetObject().LocalToWorld());
}

// Asked before the object's place in the world, which may take a while to work out.
bool SpriteRenderer::IsFlattened() const {
    // Only the object's own scale is looked at; a parent scaled to zero is not noticed here.
    const Vec3& objectScale = GetObject().LocalScale();
    return scale.x * objectScale.x == 0 || scale.y * objectScale.y == 0;
}

void SpriteRenderer::OnCreated() {
    // A material that is already set wins over `shader` and `blend`. Otherwise one is made for
    // this renderer alone, so changing it leaves other renderers as they were.
    if (material || (shader.empty() && blend == BlendMode::Normal)) return;
    material = shader.empty() ? std::make_shared<Material>() : std::make_shared<Material>(shader);
    material->blend = blend;
}

} // namespace engine
