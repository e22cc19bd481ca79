#include "ui/widgets/UIGradientEffect.h"

#include "engine/scene/Describe.h"

#include <numeric>

DESCRIBE(QMLib::UIGradientEffect, MeshEffect) {
    FIELD(PrimaryColor);
    FIELD(SecondaryColor);
    FIELD(Type);
}

namespace QMLib {
namespace {

/// Gives each triangle corners of its own.
void SeparateTriangles(Mesh& mesh) {
    std::vector<Vertex> corners;
    for (const int index : mesh.triangles)
        corners.push_back(mesh.vertices[index]);
    mesh.vertices = std::move(corners);
    std::iota(mesh.triangles.begin(), mesh.triangles.end(), 0);
}

Pixel Tinted(Pixel pixel, Color tint) {
    const auto scaled = [](std::uint8_t channel, float factor) {
        return static_cast<std::uint8_t>(channel * std::clamp(factor, 0.0f, 1.0f));
    };
    return {scaled(pixel.r, tint.r), scaled(pixel.g, tint.g), scaled(pixel.b, tint.b), scaled(pixel.a, tint.a)};
}

} // namespace

void UIGradientEffect::ApplyColor(Color primary, Color secondary, GradientType type) {
    PrimaryColor = primary;
    SecondaryColor = secondary;
    Type = type;
    SetVerticesDirty();
}

void UIGradientEffect::ModifyMesh(Mesh& mesh) {
    if (!IsActiveAndEnabled() || mesh.triangles.empty()) return;
    SeparateTriangles(mesh);

    Vec2 lowest = mesh.vertices.front().position;
    Vec2 highest = lowest;
    for (const Vertex& vertex : mesh.vertices) {
        lowest = glm::min(lowest, Vec2(vertex.position));
        highest = glm::max(highest, Vec2(vertex.position));
    }
    const Vec2 size = glm::max(highest - lowest, Vec2(std::numeric_limits<float>::min()));

    for (size_t index = 0; index < mesh.vertices.size(); ++index) {
        Vertex& vertex = mesh.vertices[index];
        const float share = ShareAt(index, (Vec2(vertex.position) - lowest) / size);
        vertex.color = Tinted(vertex.color, Lerp(PrimaryColor, SecondaryColor, share));
    }
}

float UIGradientEffect::ShareAt(size_t index, Vec2 place) const {
    switch (Type) {
    case GradientType::Horizontal: return place.x;
    case GradientType::Vertical: return 1 - place.y;
    case GradientType::HorizontalPerChar: return (index ^ (index >> 1)) & 1;
    case GradientType::VerticalPerLine: return (index >> 1) & 1;
    }
    return 0;
}

} // namespace QMLib
