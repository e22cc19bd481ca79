/*
 * Draws one quad with a chosen part of a texture, and draws nothing when both texture and material
 * are null.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/graphics/Texture.h"
#include "engine/scene/Describe.h"
#include "engine/ui/RectTransform.h"

DESCRIBE(engine::RawImage, engine::Graphic) {
    OPTIONAL_FIELD(texture);
    OPTIONAL_FIELD(uvOrigin);
    OPTIONAL_FIELD(uvSize);
}

namespace engine {

void RawImage::SetNativeSize() {
    if (!texture) return;
    GetRect().SetWidth(texture->Size().x * uvSize.x);
    GetRect().SetHeight(texture->Size().y * uvSize.y);
}

void RawImage::Draw(const PaintState& state) {
    if (texture || material) Graphic::Draw(state);
}

void RawImage::BuildMesh(Mesh& mesh) {
    m_BuiltUv = Vec4(uvOrigin, uvSize);
    // The origin is the top left, so the quad's lower left corner takes the v at the far end,
    // uvOrigin.y + uvSize.y.
    mesh.AddQuad(GetRect().LowerLeft(), GetRect().UpperRight(), uvOrigin + Vec2(0, uvSize.y),
                 uvOrigin + Vec2(uvSize.x, 0), ToPixel(color));
}

} // namespace engine
