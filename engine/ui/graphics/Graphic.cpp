/*
 * Keeps the triangles of a canvas element and hands them to the draw list. Draw drops what is
 * transparent or out of view. Submit takes the mesh from Geometry, which rebuilds it after a
 * change and runs the enabled mesh effects over it.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/MeshEffect.h"

DESCRIBE(engine::Graphic, engine::Component) {
    OPTIONAL_FIELD(color);
    OPTIONAL_FIELD(hit);
}

namespace engine {

RectTransform& Graphic::GetRect() const {
    return RectTransform::Of(GetObject());
}

const Mesh& Graphic::Geometry() {
    const RectTransform& rect = GetRect();
    const Vec4 corners(rect.LowerLeft(), rect.UpperRight());
    // HasChanged has to run first, since an override may mark the vertices dirty and still return
    // false, as Text does.
    if (!HasChanged() && !m_IsDirty && corners == m_BuiltCorners && color == m_BuiltColor) return m_Mesh;

    m_IsDirty = false;
    m_BuiltCorners = corners;
    m_BuiltColor = color;
    m_Mesh.Clear();
    BuildMesh(m_Mesh);
    for (const auto& effect : GetObject().GetAll<MeshEffect>()) {
        if (effect->IsEnabled()) effect->ModifyMesh(m_Mesh);
    }
    return m_Mesh;
}

void Graphic::Draw(const PaintState& state) {
    const RectTransform& rect = GetRect();
    if (color.a > 0 && state.list.Shows(rect.LowerLeft(), rect.UpperRight(), state.toWorld)) {
        Submit(state, state.toWorld);
    }
}

void Graphic::Submit(const PaintState& state, const Mat4& toWorld) {
    static const Material grey("Grey");
    // Comes before MainTexture is read, because a build may choose the texture.
    const Mesh& mesh = Geometry();
    if (mesh.triangles.empty()) return;
    const Pixel tint = ToPixel({state.brightness, state.brightness, state.brightness, state.opacity});
    state.list.Add(mesh, toWorld, {MainTexture(), state.greyed && !material ? &grey : material.get(), tint});
}

} // namespace engine
