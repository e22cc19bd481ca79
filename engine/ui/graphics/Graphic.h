#pragma once

#include "engine/core/Asset.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class Material;
class RectTransform;
class Texture;
struct PaintState;

/// Something that a canvas draws in its object's rectangle and that touches can hit there. It keeps its triangles
/// until its rectangle, its colour or its content changes. By itself it draws nothing: an invisible touch area.
class Graphic : public Component {
public:
    RectTransform& GetRect() const;
    void SetAlpha(float alpha) { color.a = alpha; }
    virtual const Texture* MainTexture() const { return nullptr; }

    /// The current triangles, in the object's own space.
    const Mesh& Geometry();
    /// Has the triangles built again before they are next drawn.
    void SetVerticesDirty() { m_IsDirty = true; }

    virtual void Draw(const PaintState& state);

    Color color{1, 1, 1, 1};
    /// Whether it takes touches.
    bool hit = true;
    /// Null for the default.
    std::shared_ptr<Material> material;

protected:
    /// Fills an empty mesh.
    virtual void BuildMesh(Mesh&) {}
    /// Whether anything that BuildMesh reads, apart from the rectangle and the colour, has changed since it ran.
    virtual bool HasChanged() { return false; }
    void Submit(const PaintState& state, const Mat4& toWorld);

private:
    Mesh m_Mesh;
    Vec4 m_BuiltCorners{0};
    Color m_BuiltColor;
    bool m_IsDirty = true;
};

} // namespace engine
