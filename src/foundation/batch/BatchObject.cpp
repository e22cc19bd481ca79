/*
 * Holds what is needed to draw one object in a batch, and writes it into a merged mesh with its
 * scale, position and colour applied to each vertex.
 */
#include "foundation/batch/BatchObject.h"

namespace BatchManager {

BatchObject::BatchObject(std::shared_ptr<const Mesh> geometry, std::shared_ptr<engine::Material> material,
                         Vec3 position, Vec3 localScale)
    : Geometry(std::move(geometry)), Material(std::move(material)), Position(position), Scale(localScale) {}

// The geometry pointer shares ownership of the whole sprite, so the sprite lives as long as the
// geometry is in use.
BatchObject::BatchObject(const AssetPtr<Sprite>& sprite, Vec3 position, Vec3 localScale)
    : BatchObject(std::shared_ptr<const Mesh>(sprite, &sprite->Geometry()), sprite->GetMaterial(), position,
                  localScale) {}

void BatchObject::AppendTo(Mesh& mesh) const {
    // Taken before any vertex is added, to shift the indices: with 8 vertices already there, index
    // 2 becomes 10.
    const int firstVertex = static_cast<int>(mesh.vertices.size());
    const Pixel color = ToPixel(Colors);
    for (const Vertex& vertex : Geometry->vertices) {
        mesh.vertices.push_back({vertex.position * Scale + Position, vertex.uv, color});
    }
    for (const int index : Geometry->triangles) {
        mesh.triangles.push_back(firstVertex + index);
    }
}

BatchObjectPtr BatchUtility::CreateBatchObject(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                                               Vec3 position) {
    return std::make_shared<BatchObject>(std::move(mesh), std::move(material), position);
}

} // namespace BatchManager
