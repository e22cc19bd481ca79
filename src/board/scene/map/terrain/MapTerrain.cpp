#include "board/scene/map/MapPlane.h"
#include "board/scene/map/terrain/TerrainData.h"
#include "board/scene/map/terrain/TerrainGround.h"
#include "engine/assets/DataAsset.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Describe.h"

/// Draws the islands and their scenery over the camera's sea-coloured background. The map is cut into square chunks,
/// each of which is built when it first comes into view.
class MapTerrain : public Drawable {
public:
    void OnCreated() override;
    void Draw(DrawList& list) override;

private:
    DESCRIBED;

    static constexpr int ChunkSide = 12;

    struct Scenery {
        AssetPtr<Sprite> sprite;
        Vec3 position;
    };

    struct Chunk {
        int x = 0; ///< Of its first cell.
        int y = 0;
        bool isBuilt = false;
        TerrainGround ground;
        std::vector<Scenery> scenery;
    };

    MapPlane Plane() const { return {m_Terrain.Width(), m_Terrain.Height()}; }
    bool IsShown(const Chunk& chunk, const DrawList& list) const;
    void Build(Chunk& chunk) const;
    const char* PictureAt(int x, int y) const;
    bool IsOpenSea(int x, int y, int margin) const;

    AssetPtr<DataAsset> m_Source;
    TerrainData m_Terrain;
    std::vector<Chunk> m_Chunks;
};

DESCRIBE(MapTerrain, Drawable) {
    FIELD(m_Source);
}

namespace {

/// The ground has no picture, and every colour of it is opaque, so it may replace what lies below it: sampling a
/// white texture and blending would give the same, and cost a read of each pixel.
const Material& GroundMaterial() {
    static const Material ground = [] {
        Material material("Colour");
        material.blend = BlendMode::Replace;
        return material;
    }();
    return ground;
}

} // namespace

void MapTerrain::OnCreated() {
    if (const Ref<Object> parent = GetObject().Parent()) GetObject().SetLayer(parent->Layer());
    FromValue(m_Source->Content(), m_Terrain);
    // One more chunk all round, for the waves.
    for (int y = -ChunkSide; y < m_Terrain.Height() + ChunkSide; y += ChunkSide) {
        for (int x = -ChunkSide; x < m_Terrain.Width() + ChunkSide; x += ChunkSide) {
            m_Chunks.push_back({.x = x, .y = y});
        }
    }
}

void MapTerrain::Draw(DrawList& list) {
    std::vector<const Chunk*> shown;
    std::vector<const Scenery*> scenery;
    for (Chunk& chunk : m_Chunks) {
        if (!IsShown(chunk, list)) continue;
        if (!chunk.isBuilt) Build(chunk);
        shown.push_back(&chunk);
        for (const Scenery& piece : chunk.scenery) {
            scenery.push_back(&piece);
        }
    }

    const Mat4& toWorld = GetObject().LocalToWorld();
    for (int layer = 0; layer < TerrainGround::LayerCount; ++layer) {
        for (const Chunk* chunk : shown) {
            list.Add(chunk->ground.layers[layer], toWorld, {.material = &GroundMaterial()});
        }
    }
    std::ranges::stable_sort(scenery, std::greater(), [](const Scenery* piece) { return piece->position.y; });
    for (const Scenery* piece : scenery) {
        const Sprite& sprite = *piece->sprite;
        list.Add(sprite.Geometry(), glm::translate(toWorld, piece->position), {sprite.GetTexture().get()});
    }
}

bool MapTerrain::IsShown(const Chunk& chunk, const DrawList& list) const {
    constexpr float SceneryOverhang = 3;
    const Vec2 centre = Plane().PositionOf(Vec2(chunk.x, chunk.y) + (ChunkSide - 1) / 2.0f);
    const Vec2 extent = Vec2(MapPlane::ImageWidth, MapPlane::ImageHeight) * (ChunkSide / 2.0f) + SceneryOverhang;
    return list.Shows(centre - extent, centre + extent, GetObject().LocalToWorld());
}

void MapTerrain::Build(Chunk& chunk) const {
    chunk.isBuilt = true;
    for (int y = chunk.y; y < chunk.y + ChunkSide; ++y) {
        for (int x = chunk.x; x < chunk.x + ChunkSide; ++x) {
            if (!IsOpenSea(x, y, 1)) chunk.ground.AddCell(m_Terrain, x, y);
            const char* picture = PictureAt(x, y);
            const AssetPtr<Sprite> sprite = picture ? FindAsset<Sprite>(picture) : nullptr;
            if (sprite) chunk.scenery.push_back({sprite, {Plane().PositionOf({x, y}), 0}});
        }
    }
}

const char* MapTerrain::PictureAt(int x, int y) const {
    // A slanted lattice, which does not line up with the roads.
    constexpr int CellsPerWave = 29;
    constexpr int WaveSlant = 12;
    const bool hasWave = (x + y * WaveSlant) % CellsPerWave == 0 && IsOpenSea(x, y, 2);
    return hasWave ? "Terrain_wave" : TerrainData::SceneryPicture(m_Terrain.At(x, y));
}

bool MapTerrain::IsOpenSea(int x, int y, int margin) const {
    for (int row = y - margin; row <= y + margin; ++row) {
        for (int column = x - margin; column <= x + margin; ++column) {
            if (m_Terrain.At(column, row) != TerrainData::Sea) return false;
        }
    }
    return true;
}
