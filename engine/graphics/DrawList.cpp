#include "engine/graphics/DrawList.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

/// Above this many vertices, a draw call of its own costs less than placing them here.
constexpr std::size_t SmallMeshLimit = 256;
/// How many batches a small mesh looks back for one to join: each look is one rectangle test.
constexpr int JoinLookBack = 16;
/// Pixels around a mesh's corners that it is taken to cover, for the rasteriser's rounding.
constexpr float BoundsMargin = 1;
constexpr float Far = std::numeric_limits<float>::max();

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

bool CullsBackFaces(const Paint& paint) {
    return paint.material && paint.material->GetShader().cullsBackFaces;
}

/// Whether the corners of the triangle, in clip space, run counterclockwise on the screen. That sign of the
/// determinant holds while all three lie in front of the camera; a triangle that crosses the camera's plane is
/// kept, and the device clips it.
bool IsTurnedAway(const Vec4& first, const Vec4& second, const Vec4& third) {
    if (first.w <= 0 || second.w <= 0 || third.w <= 0) return false;
    const float determinant = first.x * (second.y * third.w - third.y * second.w) -
                              second.x * (first.y * third.w - third.y * first.w) +
                              third.x * (first.y * second.w - second.y * first.w);
    return determinant > 0;
}

/// Whether the triangle lies wholly beyond one side of the view, in clip space, where it covers no pixel.
bool IsOutsideView(const Vec4& first, const Vec4& second, const Vec4& third) {
    const std::array<const Vec4*, 3> corners{&first, &second, &third};
    for (int axis = 0; axis < 3; ++axis) {
        const auto isBeyond = [axis](const Vec4* corner) { return (*corner)[axis] > corner->w; };
        const auto isBefore = [axis](const Vec4* corner) { return (*corner)[axis] < -corner->w; };
        if (std::ranges::all_of(corners, isBeyond) || std::ranges::all_of(corners, isBefore)) return true;
    }
    return false;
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
    m_Gatherings.clear();
    m_Triangles.Clear();
    m_Batches.clear();
    m_IsSettled = true;
    opacity = 1;
}

void DrawList::Add(const Mesh& mesh, const Mat4& toWorld, const Paint& paint) {
    Paint resolved{paint.texture, UnlessPlain(paint.material), paint.tint};
    if (!paint.texture && paint.material) resolved.texture = paint.material->mainTexture.get();
    if (opacity < 1) resolved.tint = paint.tint * ToPixel({1, 1, 1, opacity});
    if (resolved.tint.a == 0 || mesh.triangles.empty() || IsEmpty(m_Clips.back())) return;

    m_IsSettled = false;
    if (mesh.vertices.size() > SmallMeshLimit) {
        AddLarge(mesh, toWorld, resolved);
    } else {
        AddSmall(mesh, toWorld, resolved);
    }
}

const Mesh& DrawList::Triangles() const {
    Settle();
    return m_Triangles;
}

const std::vector<DrawList::Batch>& DrawList::Batches() const {
    Settle();
    return m_Batches;
}

// The device places a large mesh, so its reach is not measured here: nothing that follows passes it.
void DrawList::AddLarge(const Mesh& mesh, const Mat4& toWorld, const Paint& paint) {
    const std::span<const int> indices = ShownIndices(mesh, mesh.vertices, m_ViewProjection * toWorld, paint);
    if (indices.empty()) return;
    const int firstVertex = static_cast<int>(m_Triangles.vertices.size());
    Gathering& gathering = StartBatch(paint, {-Far, -Far, Far, Far});
    gathering.batch.toWorld = toWorld;
    gathering.batch.firstVertex = firstVertex;
    gathering.indices.assign(indices.begin(), indices.end());
    AppendVertices(mesh);
}

void DrawList::AddSmall(const Mesh& mesh, const Mat4& toWorld, const Paint& paint) {
    const int firstVertex = static_cast<int>(m_Triangles.vertices.size());
    const bool isTinted = paint.tint != WhitePixel;
    const std::span<Vertex> placed = AppendVertices(mesh);
    for (Vertex& vertex : placed) {
        Place(toWorld, vertex.position);
        if (isTinted) vertex.color = vertex.color * paint.tint;
    }
    const std::span<const int> indices = ShownIndices(mesh, placed, m_ViewProjection, paint);
    if (indices.empty()) {
        m_Triangles.vertices.resize(firstVertex);
        return;
    }

    // The tint is in the vertices now, so that differently tinted meshes share a batch.
    const Paint untinted{paint.texture, paint.material};
    Area bounds = Bounds(placed);
    bounds.Widen(BoundsMargin);
    Gathering* gathering = JoinableBatch(untinted, bounds);
    if (gathering) {
        gathering->bounds.Include(bounds);
    } else {
        gathering = &StartBatch(untinted, bounds);
    }
    for (const int index : indices)
        gathering->indices.push_back(firstVertex + index);
}

DrawList::Gathering* DrawList::JoinableBatch(const Paint& paint, const Area& bounds) {
    const int oldest = std::max(0, static_cast<int>(m_Gatherings.size()) - JoinLookBack);
    for (int index = static_cast<int>(m_Gatherings.size()) - 1; index >= oldest; --index) {
        Gathering& candidate = m_Gatherings[index];
        const Batch& batch = candidate.batch;
        const bool isAlike = !batch.toWorld && batch.paint.texture == paint.texture &&
                             batch.paint.material == paint.material && batch.clip == m_Clips.back();
        if (isAlike) return &candidate;
        // The mesh would be drawn below this batch, which must then not reach it.
        if (candidate.bounds.Overlaps(bounds)) return nullptr;
    }
    return nullptr;
}

DrawList::Gathering& DrawList::StartBatch(const Paint& paint, const Area& bounds) {
    m_Gatherings.push_back({.batch = {.paint = paint, .clip = m_Clips.back()}, .bounds = bounds});
    return m_Gatherings.back();
}

// A convex solid whose far side is left out needs no depth buffer: what is left of it does not overlap itself. A large
// mesh, such as all the decorations of a map, mostly lies off the screen, and the device would place each of its
// vertices only to find that.
std::span<const int> DrawList::ShownIndices(const Mesh& mesh, std::span<const Vertex> vertices, const Mat4& toClipSpace,
                                            const Paint& paint) {
    const bool cullsBackFaces = CullsBackFaces(paint);
    const bool cullsOutside = vertices.size() > SmallMeshLimit;
    if (!cullsBackFaces && !cullsOutside) return mesh.triangles;
    m_Corners.clear();
    for (const Vertex& vertex : vertices)
        m_Corners.push_back(toClipSpace * Vec4(vertex.position, 1));

    m_ShownIndices.clear();
    for (std::size_t first = 0; first + 2 < mesh.triangles.size(); first += 3) {
        const Vec4& a = m_Corners[mesh.triangles[first]];
        const Vec4& b = m_Corners[mesh.triangles[first + 1]];
        const Vec4& c = m_Corners[mesh.triangles[first + 2]];
        if (cullsOutside && IsOutsideView(a, b, c)) continue;
        if (cullsBackFaces && IsTurnedAway(a, b, c)) continue;
        m_ShownIndices.insert(m_ShownIndices.end(), mesh.triangles.begin() + first, mesh.triangles.begin() + first + 3);
    }
    return m_ShownIndices;
}

std::span<Vertex> DrawList::AppendVertices(const Mesh& mesh) {
    auto& vertices = m_Triangles.vertices;
    vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    return std::span(vertices).last(mesh.vertices.size());
}

void DrawList::Settle() const {
    if (m_IsSettled) return;
    m_IsSettled = true;
    m_Batches.clear();
    auto& triangles = m_Triangles.triangles;
    triangles.clear();
    for (const Gathering& gathering : m_Gatherings) {
        Batch& batch = m_Batches.emplace_back(gathering.batch);
        batch.firstIndex = static_cast<int>(triangles.size());
        batch.indexCount = static_cast<int>(gathering.indices.size());
        triangles.insert(triangles.end(), gathering.indices.begin(), gathering.indices.end());
    }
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
    const bool hasArea = area.right > area.left && area.top > area.bottom;
    return hasArea && area.right > clip.left && area.left < clip.right && area.top > clip.bottom &&
           area.bottom < clip.top;
}

DrawList::Area DrawList::Project(Vec2 lowerLeft, Vec2 upperRight, const Mat4& toWorld) const {
    std::array<Vertex, 4> corners{};
    for (int corner = 0; corner < 4; ++corner) {
        Vec3& point = corners[corner].position;
        point = {corner % 2 == 0 ? lowerLeft.x : upperRight.x, corner < 2 ? lowerLeft.y : upperRight.y, 0.0f};
        Place(toWorld, point);
    }
    return Bounds(corners);
}

DrawList::Area DrawList::Bounds(std::span<const Vertex> placed) const {
    const float* m = &m_ViewProjection[0].x;
    Area area{Far, Far, -Far, -Far};
    for (const Vertex& vertex : placed) {
        Vec3 point = vertex.position;
        const float distance = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
        // A point behind the camera has no place on the screen, and what it belongs to may reach anywhere.
        if (distance <= 0) return {-Far, -Far, Far, Far};

        Place(m_ViewProjection, point);
        const float x = (point.x / distance + 1) / 2 * m_TargetSize.x;
        const float y = (point.y / distance + 1) / 2 * m_TargetSize.y;
        area = {std::min(area.left, x), std::min(area.bottom, y), std::max(area.right, x), std::max(area.top, y)};
    }
    return area;
}

bool DrawList::Area::Overlaps(const Area& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
}

void DrawList::Area::Widen(float margin) {
    left -= margin;
    bottom -= margin;
    right += margin;
    top += margin;
}

void DrawList::Area::Include(const Area& other) {
    left = std::min(left, other.left);
    bottom = std::min(bottom, other.bottom);
    right = std::max(right, other.right);
    top = std::max(top, other.top);
}

} // namespace engine
