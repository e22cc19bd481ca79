#include "engine/graphics/DrawList.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

/// Above this many vertices, a draw call of its own costs less than placing them here.
constexpr std::size_t SmallMeshLimit = 256;

DrawList::Clip Intersect(const DrawList::Clip& first, const DrawList::Clip& second) {
    return {std::max(first.left, second.left), std::max(first.bottom, second.bottom),
            std::min(first.right, second.right), std::min(first.top, second.top)};
}

bool IsEmpty(const DrawList::Clip& clip) {
    return clip.left >= clip.right || clip.bottom >= clip.top;
}

/// Spelled out, because it runs for every vertex and must be quick without the optimiser too.
void Place(const Mat4& matrix, Vec3& point) {
    const float* m = &matrix[0].x;
    const float x = point.x;
    const float y = point.y;
    const float z = point.z;
    point.x = m[0] * x + m[4] * y + m[8] * z + m[12];
    point.y = m[1] * x + m[5] * y + m[9] * z + m[13];
    point.z = m[2] * x + m[6] * y + m[10] * z + m[14];
}

/// Null for a material that paints just as no material does, so that the two batch together.
const Material* UnlessPlain(const Material* material) {
    if (!material || material->blend != BlendMode::Normal) return material;
    return &material->GetShader() == &Shader::All().front() ? nullptr : material;
}

} // namespace

void DrawList::Begin(const Mat4& viewProjection, Vec2 targetSize) {
    m_ViewProjection = viewProjection;
    m_TargetSize = targetSize;
    m_Clips = {{0, 0, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y)}};
    m_Triangles.Clear();
    m_Batches.clear();
    opacity = 1;
}

void DrawList::Add(const Mesh& mesh, const Mat4& toWorld, const Paint& paint) {
    Paint resolved{paint.texture, UnlessPlain(paint.material), paint.tint};
    if (!paint.texture && paint.material) resolved.texture = paint.material->mainTexture.get();
    if (opacity < 1) resolved.tint = paint.tint * ToPixel({1, 1, 1, opacity});
    if (resolved.tint.a == 0 || mesh.triangles.empty() || IsEmpty(m_Clips.back())) return;

    if (mesh.vertices.size() > SmallMeshLimit) {
        StartBatch(resolved).toWorld = toWorld;
        Append(mesh);
    } else {
        AddSmall(mesh, toWorld, resolved);
    }
}

void DrawList::AddSmall(const Mesh& mesh, const Mat4& toWorld, const Paint& paint) {
    if (!ContinuesBatch(paint)) StartBatch({paint.texture, paint.material});

    const bool isTinted = paint.tint != WhitePixel;
    for (Vertex& vertex : Append(mesh)) {
        Place(toWorld, vertex.position);
        if (isTinted) vertex.color = vertex.color * paint.tint;
    }
}

bool DrawList::ContinuesBatch(const Paint& paint) const {
    if (m_Batches.empty()) return false;
    const Batch& last = m_Batches.back();
    return !last.toWorld && last.paint.texture == paint.texture && last.paint.material == paint.material &&
           last.clip == m_Clips.back();
}

DrawList::Batch& DrawList::StartBatch(const Paint& paint) {
    m_Batches.push_back({.paint = paint,
                         .clip = m_Clips.back(),
                         .firstVertex = static_cast<int>(m_Triangles.vertices.size()),
                         .firstIndex = static_cast<int>(m_Triangles.triangles.size())});
    return m_Batches.back();
}

std::span<Vertex> DrawList::Append(const Mesh& mesh) {
    Batch& batch = m_Batches.back();
    auto& [vertices, triangles] = m_Triangles;
    const int base = static_cast<int>(vertices.size()) - batch.firstVertex;
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    triangles.insert(triangles.end(), mesh.triangles.begin(), mesh.triangles.end());
    if (base > 0) {
        for (int& index : std::span(triangles).last(mesh.triangles.size()))
            index += base;
    }
    batch.indexCount += static_cast<int>(mesh.triangles.size());
    return std::span(vertices).last(mesh.vertices.size());
}

void DrawList::PushClip(Vec2 lowerLeft, Vec2 upperRight, const Mat4& toWorld) {
    const Area area = Project(lowerLeft, upperRight, toWorld);
    const auto toPixel = [](float value, float limit) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0f, limit)));
    };
    const Clip clip{toPixel(area.left, m_TargetSize.x), toPixel(area.bottom, m_TargetSize.y),
                    toPixel(area.right, m_TargetSize.x), toPixel(area.top, m_TargetSize.y)};
    m_Clips.push_back(Intersect(m_Clips.back(), clip));
}

void DrawList::PopClip() {
    if (m_Clips.size() > 1) m_Clips.pop_back();
}

bool DrawList::Shows(Vec2 lowerLeft, Vec2 upperRight, const Mat4& toWorld) const {
    const Area area = Project(lowerLeft, upperRight, toWorld);
    const Clip& clip = m_Clips.back();
    return area.right > clip.left && area.left < clip.right && area.top > clip.bottom && area.bottom < clip.top;
}

DrawList::Area DrawList::Project(Vec2 lowerLeft, Vec2 upperRight, const Mat4& toWorld) const {
    constexpr float Far = std::numeric_limits<float>::max();
    const float* m = &m_ViewProjection[0].x;
    Area area{Far, Far, -Far, -Far};
    for (int corner = 0; corner < 4; ++corner) {
        Vec3 point(corner % 2 == 0 ? lowerLeft.x : upperRight.x, corner < 2 ? lowerLeft.y : upperRight.y, 0.0f);
        Place(toWorld, point);
        const float distance = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
        // A corner behind the camera has no place on the screen, and the rectangle may reach anywhere.
        if (distance <= 0) return {-Far, -Far, Far, Far};

        Place(m_ViewProjection, point);
        const float x = (point.x / distance + 1) / 2 * m_TargetSize.x;
        const float y = (point.y / distance + 1) / 2 * m_TargetSize.y;
        area = {std::min(area.left, x), std::min(area.bottom, y), std::max(area.right, x), std::max(area.top, y)};
    }
    return area;
}

} // namespace engine
