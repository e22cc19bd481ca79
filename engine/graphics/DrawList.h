#pragma once

#include "engine/graphics/Mesh.h"

#include <optional>
#include <span>

namespace engine {

class Material;
class Texture;

/// What triangles are painted with. The texture and the material must live until the end of the frame's drawing.
struct Paint {
    /// Null stands for the material's main texture, and else for plain white.
    const Texture* texture = nullptr;
    /// Null stands for the default material.
    const Material* material = nullptr;
    /// Multiplies the vertex colours.
    Pixel tint = WhitePixel;
};

/// The triangles that one camera (or the overlay) draws in one frame, in painting order. A small mesh joins an
/// earlier batch of the same texture, material and clip when nothing drawn since that batch overlaps it on the
/// screen, so that the picture is the same as if each were drawn in turn. A shader that culls back faces has the
/// triangles turned away from the camera left out here, and so has a large mesh those that lie outside the view.
class DrawList {
public:
    /// Pixels of the target, from its lower left corner.
    struct Clip {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;

        bool operator==(const Clip&) const = default;
    };

    /// One draw call. Its indices count from `firstVertex`, which is 0 for a batch of small meshes.
    struct Batch {
        Paint paint;
        Clip clip;
        /// Set for a large mesh, which the device places and tints. Small ones are placed and tinted already.
        std::optional<Mat4> toWorld;
        int firstVertex = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Empties the list for a target of `targetSize` pixels that is seen through `viewProjection`.
    void Begin(const Mat4& viewProjection, Vec2 targetSize);

    void Add(const Mesh& mesh, const Mat4& toWorld, const Paint& paint);

    /// Until the matching PopClip, cuts what is added to the upright screen rectangle around this one. Clips nest.
    void PushClip(Vec2 lowerLeft, Vec2 upperRight, const Mat4& toWorld);
    void PopClip();
    /// False when the rectangle has no area or lies wholly outside the target or the clip.
    bool Shows(Vec2 lowerLeft, Vec2 upperRight, const Mat4& toWorld) const;

    /// Multiplies the alpha of all that is added: how a canvas fades the sprites and particles below it.
    float opacity = 1;

    const Mat4& ViewProjection() const { return m_ViewProjection; }
    /// The vertices of all batches, and their indices in the order of the batches.
    const Mesh& Triangles() const;
    const std::vector<Batch>& Batches() const;

private:
    /// Like Clip, but neither rounded nor cut to the target.
    struct Area {
        float left;
        float bottom;
        float right;
        float top;

        bool Overlaps(const Area& other) const;
        void Widen(float margin);
        void Include(const Area& other);
    };

    /// A batch as it is gathered: its indices are joined to the others' only when the list is read.
    struct Gathering {
        Batch batch;
        /// Where its triangles may reach on the target.
        Area bounds;
        std::vector<int> indices;
    };

    Area Project(Vec2 lowerLeft, Vec2 upperRight, const Mat4& toWorld) const;
    /// The pixels that the vertices, already placed in the world, may cover.
    Area Bounds(std::span<const Vertex> placed) const;
    Gathering& StartBatch(const Paint& paint, const Area& bounds);
    /// The latest batch that the mesh may join without changing what lies above what, or null.
    Gathering* JoinableBatch(const Paint& paint, const Area& bounds);
    /// Copies the mesh's vertices to the end, and returns the copies.
    std::span<Vertex> AppendVertices(const Mesh& mesh);
    /// The mesh's indices, less those of the triangles that `toClipSpace` turns away when the paint culls them, and,
    /// for a large mesh, those that lie wholly outside the view. What it gives lasts until the next call.
    std::span<const int> ShownIndices(const Mesh& mesh, std::span<const Vertex> vertices, const Mat4& toClipSpace,
                                      const Paint& paint);
    void AddLarge(const Mesh& mesh, const Mat4& toWorld, const Paint& paint);
    void AddSmall(const Mesh& mesh, const Mat4& toWorld, const Paint& paint);
    /// Joins the batches' indices into one list, once after each change.
    void Settle() const;

    Mat4 m_ViewProjection{1};
    Vec2 m_TargetSize{};
    std::vector<Clip> m_Clips{1};
    std::vector<Gathering> m_Gatherings;
    mutable Mesh m_Triangles;
    mutable std::vector<Batch> m_Batches;
    mutable bool m_IsSettled = true;
    /// Room for culling, kept from one mesh to the next.
    std::vector<Vec4> m_Corners;
    std::vector<int> m_ShownIndices;
};

} // namespace engine
