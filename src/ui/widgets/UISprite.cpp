#include "ui/widgets/UISprite.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Describe.h"

DESCRIBE(UISprite, Image) {}

void UISprite::BuildMesh(Mesh& mesh) {
    if (!sprite) return;
    mesh = sprite->Geometry();
    const Vec3 pixelsPerUnit(PreferredSize() / sprite->WorldSize(), 0);
    for (Vertex& vertex : mesh.vertices) {
        vertex.position *= pixelsPerUnit;
        vertex.color = ToPixel(color);
    }
}
