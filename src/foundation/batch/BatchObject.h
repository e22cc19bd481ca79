#pragma once

#include "engine/graphics/Sprite.h"
#include "foundation/Engine.h"

namespace BatchManager {

/// One sprite or small mesh to be drawn in a batch. To move it, take it out of its drawer and add it again.
class BatchObject {
public:
    BatchObject(std::shared_ptr<const Mesh> geometry, std::shared_ptr<engine::Material> material, Vec3 position,
                Vec3 localScale = Vec3(1));
    /// Shares the sprite's geometry and material.
    BatchObject(const AssetPtr<Sprite>& sprite, Vec3 position, Vec3 localScale = Vec3(1));

    virtual ~BatchObject() = default;

    uint32_t uniqueId() const { return m_UniqueId; }
    int VertexCount() const { return static_cast<int>(Geometry->vertices.size()); }
    /// Adds its triangles, scaled, placed and tinted.
    void AppendTo(Mesh& mesh) const;

    std::shared_ptr<const Mesh> Geometry;
    std::shared_ptr<engine::Material> Material;
    /// In the drawer's own space.
    Vec3 Position;
    /// A negative factor mirrors it.
    Vec3 Scale;
    Color Colors;
    /// From the camera, when it was last added.
    float distance = 0;

private:
    static inline uint32_t uniqueCount = 0;
    uint32_t m_UniqueId = ++uniqueCount;
};

using BatchObjectPtr = std::shared_ptr<BatchObject>;

namespace BatchUtility {

/// A batch mesh stays below this many vertices.
constexpr int meshVertexLimit = 65000;

BatchObjectPtr CreateBatchObject(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material, Vec3 position);

} // namespace BatchUtility
} // namespace BatchManager
