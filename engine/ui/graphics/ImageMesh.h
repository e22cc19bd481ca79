#pragma once

#include "engine/graphics/Mesh.h"

namespace engine {

class Sprite;

/// The way in which a filled image grows. The two round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

/// Adds the triangles of a picture that covers a rectangle. Without a sprite it is a plain colour.
class ImageMesh {
public:
    ImageMesh(Mesh& mesh, const Sprite* sprite, Vec2 lowerLeft, Vec2 size, Pixel color)
        : m_Mesh(mesh), m_Sprite(sprite), m_LowerLeft(lowerLeft), m_Size(size), m_Color(color) {}

    void AddSimple();
    /// Stretches only the middle. Where the rim is too large for the rectangle, its corners shrink in proportion.
    void AddSliced();
    void AddTiled();
    /// A bar whose sprite has a rim is sliced into the filled part, so that it keeps its round ends.
    void AddFilled(float amount, FillDirection direction);

private:
    /// Places and parts of the picture are both given as fractions, from (0, 0) at the lower left to (1, 1).
    void AddPart(Vec2 from, Vec2 to, Vec2 pictureFrom, Vec2 pictureTo);
    void AddSector(float amount, float sense);
    Vec2 Uv(Vec2 fraction) const;

    Mesh& m_Mesh;
    const Sprite* m_Sprite;
    Vec2 m_LowerLeft;
    Vec2 m_Size;
    Pixel m_Color;
};

} // namespace engine
