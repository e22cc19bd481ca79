#include "board/scene/map/terrain/TerrainGround.h"

#include "board/scene/map/MapPlane.h"
#include "board/scene/map/terrain/TerrainData.h"

namespace {

struct LayerStyle {
    /// It covers the ground where the share of land is at least this.
    float level;
    /// How far below the plane it is drawn.
    float drop;
    Pixel color;
};

constexpr LayerStyle Styles[TerrainGround::LayerCount] = {
    {0.04f, 0.36f, {0xc9, 0xf1, 0xf8, 0xff}},
    {0.24f, 0.3f, {0xe0, 0xbf, 0x85, 0xff}},
    {0.24f, 0, {0xf9, 0xe9, 0xb8, 0xff}},
    {0.42f, 0, {0xa9, 0xdf, 0x86, 0xff}},
};
static_assert(Styles[TerrainGround::Foam].drop < MapPlane::ImageHeight / 2 &&
              Styles[TerrainGround::Cliff].drop < MapPlane::ImageHeight / 2);
constexpr Pixel LightGrass{0xb4, 0xe5, 0x92, 0xff};

struct Point {
    Vec2 position;
    float landShare;
};

/// The corner that the cell (x, y) shares with (x - 1, y - 1).
Point CornerOf(const TerrainData& terrain, int x, int y) {
    const char around[] = {terrain.At(x, y), terrain.At(x - 1, y), terrain.At(x, y - 1), terrain.At(x - 1, y - 1)};
    const float seaShare = static_cast<float>(std::ranges::count(around, TerrainData::Sea)) / std::size(around);
    const MapPlane plane{terrain.Width(), terrain.Height()};
    return {plane.PositionOf(Vec2(x, y) - 0.5f), 1 - seaShare};
}

/// Whether the style's layer covers the whole cell (x, y), which it does where every corner reaches its level.
bool IsCovered(const TerrainData& terrain, int x, int y, const LayerStyle& style) {
    for (const auto [right, up] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        if (CornerOf(terrain, x + right, y + up).landShare < style.level) return false;
    }
    return true;
}

/// The opaque layers are drawn in order, each over the last, so a layer that a later one hides is left out. Sand lies
/// just below the grass. The foam and the cliff, lowered by less than half a cell, stay within the cell and its
/// three neighbours below it on the screen, and the sand hides them where it covers all four.
TerrainGround::Layer FirstShownLayer(const TerrainData& terrain, int x, int y) {
    const LayerStyle& sand = Styles[TerrainGround::Sand];
    const bool isSandBelow = IsCovered(terrain, x, y, sand) && IsCovered(terrain, x + 1, y, sand) &&
                             IsCovered(terrain, x, y - 1, sand) && IsCovered(terrain, x + 1, y - 1, sand);
    return isSandBelow ? TerrainGround::Sand : TerrainGround::Foam;
}

/// Adds the part of a cell that reaches the style's level.
void AddAboveLevel(Mesh& mesh, std::span<const Point> corners, const LayerStyle& style) {
    const int first = static_cast<int>(mesh.vertices.size());
    const auto addVertex = [&](Vec2 position) {
        mesh.vertices.push_back({.position = {position.x, position.y - style.drop, 0}, .color = style.color});
    };
    for (size_t index = 0; index < corners.size(); ++index) {
        const Point& from = corners[index];
        const Point& to = corners[(index + 1) % corners.size()];
        if (from.landShare >= style.level) addVertex(from.position);
        if ((from.landShare >= style.level) == (to.landShare >= style.level)) continue;
        const float crossing = (style.level - from.landShare) / (to.landShare - from.landShare);
        addVertex(glm::mix(from.position, to.position, crossing));
    }
    for (int last = first + 2; last < std::ssize(mesh.vertices); ++last) {
        mesh.triangles.insert(mesh.triangles.end(), {first, last - 1, last});
    }
}

} // namespace

void TerrainGround::AddCell(const TerrainData& terrain, int x, int y) {
    const Point corners[] = {CornerOf(terrain, x, y), CornerOf(terrain, x + 1, y), CornerOf(terrain, x + 1, y + 1),
                             CornerOf(terrain, x, y + 1)};
    const bool isInland = std::ranges::all_of(corners, [](const Point& corner) { return corner.landShare == 1; });
    const bool isAllGrass = IsCovered(terrain, x, y, Styles[Grass]);
    for (int layer = isInland ? Grass : FirstShownLayer(terrain, x, y); layer < LayerCount; ++layer) {
        if (layer == Sand && isAllGrass) continue;
        LayerStyle style = Styles[layer];
        if (layer == Grass && (x + y) % 2 != 0) style.color = LightGrass;
        AddAboveLevel(layers[layer], corners, style);
    }
}
