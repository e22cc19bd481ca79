#include "engine/graphics/CubeRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Describe.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <array>

DESCRIBE(engine::CubeRenderer, engine::Drawable) {
    OPTIONAL_FIELD(front);
    OPTIONAL_FIELD(back);
    OPTIONAL_FIELD(left);
    OPTIONAL_FIELD(right);
    OPTIONAL_FIELD(top);
    OPTIONAL_FIELD(bottom);
    OPTIONAL_FIELD(size);
    OPTIONAL_FIELD(rounding);
    OPTIONAL_FIELD(color);
}

namespace engine {

namespace {

constexpr float ShadeBrightness = 0.72f;
constexpr float LightBrightness = 0.36f;

/// How a point of a face with this normal is lit. A face toward the camera is at full brightness.
Pixel Lighting(Vec3 worldNormal) {
    const Vec3 towardLight = glm::normalize(Vec3(-0.3f, 0.55f, -0.8f));
    const float brightness = ShadeBrightness + LightBrightness * glm::dot(glm::normalize(worldNormal), towardLight);
    return ToPixel({brightness, brightness, brightness, 1});
}

/// Where the grid lines cross a face that runs from -0.5 to 0.5: close together on the rims, none in between.
std::array<float, 8> GridLines(float rim) {
    const float flat = 0.5f - rim;
    return {-0.5f, -flat - rim * 0.6f, -flat - rim * 0.3f, -flat, flat, flat + rim * 0.3f, flat + rim * 0.6f, 0.5f};
}

void JoinGrid(Mesh& mesh, int side) {
    for (int row = 0; row + 1 < side; ++row) {
        for (int column = 0; column + 1 < side; ++column) {
            const int corner = row * side + column;
            const int above = corner + side;
            mesh.triangles.insert(mesh.triangles.end(), {corner, above, above + 1, above + 1, corner + 1, corner});
        }
    }
}

} // namespace

void CubeRenderer::Draw(DrawList& list) {
    const Vec3 x(1, 0, 0);
    const Vec3 y(0, 1, 0);
    const Vec3 z(0, 0, 1);
    DrawFace(list, front.get(), x, y);
    DrawFace(list, back.get(), -x, y);
    DrawFace(list, left.get(), -z, y);
    DrawFace(list, right.get(), z, y);
    DrawFace(list, top.get(), x, z);
    DrawFace(list, bottom.get(), x, -z);
}

void CubeRenderer::DrawFace(DrawList& list, const Sprite* sprite, Vec3 across, Vec3 up) const {
    static const Material solid("Solid");
    const Mat4& toWorld = GetObject().LocalToWorld();
    const Vec3 outward = glm::cross(up, across);
    const float rim = std::clamp(rounding, 0.001f, 0.5f);
    const auto lines = GridLines(rim);

    Mesh face;
    for (const float v : lines) {
        for (const float u : lines) {
            // A point of the sharp cube is pulled in to one radius from the smaller cube inside.
            const Vec3 sharp = outward * 0.5f + across * u + up * v;
            const Vec3 inner = glm::clamp(sharp, rim - 0.5f, 0.5f - rim);
            const Vec3 normal = glm::normalize(sharp - inner);
            const Vec2 uv = sprite ? sprite->Uv({u + 0.5f, v + 0.5f}) : Vec2();
            face.vertices.push_back({(inner + normal * rim) * size, uv, Lighting(toWorld * Vec4(normal, 0))});
        }
    }
    JoinGrid(face, static_cast<int>(lines.size()));
    list.Add(face, toWorld, {sprite ? sprite->GetTexture().get() : nullptr, &solid, ToPixel(color)});
}

} // namespace engine
