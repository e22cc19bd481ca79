/*
 * Cuts a rectangle into quads or triangles and matches each with its part of the sprite. The modes
 * work in fractions of the rectangle, which AddPart, or AddSector for the round fills, turns into
 * positions and texture coordinates. Sliced and tiled pictures fall back to a simple one when they
 * lack a rim or a sprite.
 */
#include "engine/ui/graphics/ImageMesh.h"

#include "engine/graphics/Sprite.h"

#include <numbers>

namespace engine {
namespace {

constexpr float MostTilesAcross = 64;

bool HasRim(const Sprite* sprite) {
    return sprite && sprite->Layout().border != Vec4(0);
}

} // namespace

void ImageMesh::AddSimple() {
    AddPart(Vec2(0), Vec2(1), Vec2(0), Vec2(1));
}

void ImageMesh::AddSliced() {
    if (!HasRim(m_Sprite)) return AddSimple();

    const Vec4 border = m_Sprite->CanvasBorder();
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    // With borders of 20 on both sides, a width of 30 and height enough, room.x is 0.75, so each
    // corner shrinks to 15 and the middle vanishes. The lower bound of 1 avoids a division by zero
    // where there is no border.
    const Vec2 room = m_Size / glm::max(low + high, Vec2(1));
    const Vec2 scale = std::min({1.0f, room.x, room.y}) / m_Size;
    const Vec2 natural = m_Sprite->CanvasSize();
    const std::array<Vec2, 4> place = {Vec2(0), low * scale, 1.0f - high * scale, Vec2(1)};
    const std::array<Vec2, 4> picture = {Vec2(0), low / natural, 1.0f - high / natural, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddPart({place[x].x, place[y].y}, {place[x + 1].x, place[y + 1].y}, {picture[x].x, picture[y].y},
                    {picture[x + 1].x, picture[y + 1].y});
        }
    }
}

void ImageMesh::AddTiled() {
    if (!m_Sprite) return AddSimple();

    // A width of 2.5 sprites gives two whole tiles and the left half of a third. Past the cap the
    // tiles stretch to cover the rectangle.
    const Vec2 tiles = glm::min(m_Size / m_Sprite->CanvasSize(), Vec2(MostTilesAcross));
    for (int y = 0; y < tiles.y; ++y) {
        for (int x = 0; x < tiles.x; ++x) {
            const Vec2 tile(x, y);
            const Vec2 shown = glm::min(tiles - tile, Vec2(1));
            AddPart(tile / tiles, (tile + shown) / tiles, Vec2(0), shown);
        }
    }
}

void ImageMesh::AddFilled(float amount, FillDirection direction) {
    // Written this way round, the test also stops NaN.
    if (!(amount > 0)) return;
    amount = std::min(amount, 1.0f);

    Vec2 from(0);
    Vec2 to(1);
    switch (direction) {
    case FillDirection::Right: to.x = amount; break;
    case FillDirection::Left: from.x = 1 - amount; break;
    case FillDirection::Up: to.y = amount; break;
    case FillDirection::Down: from.y = 1 - amount; break;
    case FillDirection::Clockwise: return AddSector(amount, 1);
    case FillDirection::CounterClockwise: return AddSector(amount, -1);
    }
    if (!HasRim(m_Sprite)) return AddPart(from, to, from, to);
    ImageMesh(m_Mesh, m_Sprite, m_LowerLeft + from * m_Size, (to - from) * m_Size, m_Color).AddSliced();
}

void ImageMesh::AddPart(Vec2 from, Vec2 to, Vec2 pictureFrom, Vec2 pictureTo) {
    if (to.x <= from.x || to.y <= from.y) return;
    m_Mesh.AddQuad(m_LowerLeft + from * m_Size, m_LowerLeft + to * m_Size, Uv(pictureFrom), Uv(pictureTo), m_Color);
}

void ImageMesh::AddSector(float amount, float sense) {
    // A fan with one triangle for each eighth of a turn, so that its rim passes through the rectangle's corners.
    constexpr int Eighths = 8;
    const auto rimAt = [&](int eighth) {
        // An amount of 0.3 gives 2.4 eighths, hence three triangles that end at 45, 90 and 108
        // degrees.
        const float angle = std::min(static_cast<float>(eighth) / Eighths, amount) * 2 * std::numbers::pi_v<float>;
        const Vec2 ray(sense * std::sin(angle), std::cos(angle));
        // Dividing by the longer part pushes the ray out to the edge of the square: at 45 degrees,
        // (0.71, 0.71) becomes (1, 1), a corner.
        return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    for (int eighth = 0; eighth < amount * Eighths; ++eighth) {
        for (const Vec2 point : {Vec2(0.5f), rimAt(eighth), rimAt(eighth + 1)}) {
            m_Mesh.triangles.push_back(static_cast<int>(m_Mesh.vertices.size()));
            m_Mesh.vertices.push_back({Vec3(m_LowerLeft + point * m_Size, 0), Uv(point), m_Color});
        }
    }
}

Vec2 ImageMesh::Uv(Vec2 fraction) const {
    return m_Sprite ? m_Sprite->Uv(fraction) : Vec2(0);
}

} // namespace engine
