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

/// The triangles that one camera (or the overlay) draws in one frame, in painting order. Neighbours that share a
/// texture, a material and a clip are merged into one batch.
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

    /// One draw call. Its indices count from `firstVertex`.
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
    /// False when the rectangle lies wholly outside the target or the clip.
    bool Shows(Vec2 lowerLeft, Vec2 upperRight, const Mat4& toWorld) const;

    /// Multiplies the alpha of all that is added: how a canvas fades the sprites and particles below it.
    float opacity = 1;

    const Mat4& ViewProjection() const { return m_ViewProjection; }
    const Mesh& Triangles() const { return m_Triangles; }
    const std::vector<Batch>& Batches() const { return m_Batches; }

private:
    /// Like Clip, but neither rounded nor cut to the target.
    struct Area {
        float left;
        float bottom;
        float right;
        float top;
    };

    Area Project(Vec2 lowerLeft, Vec2 upperRight, const Mat4& toWorld) const;
    Batch& StartBatch(const Paint& paint);
    bool ContinuesBatch(const Paint& paint) const;
    /// Copies the mesh into the last batch, and returns the copied vertices.
    std::span<Vertex> Append(const Mesh& mesh);
    void AddSmall(const Mesh& mesh, const Mat4& toWorld, const Paint& paint);

    Mat4 m_ViewProjection{1};
    Vec2 m_TargetSize{};
    std::vector<Clip> m_Clips{1};
    Mesh m_Triangles;
    std::vector<Batch> m_Batches;
};

} // namespace engine
