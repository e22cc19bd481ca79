#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/text/TextLayout.h"

namespace engine {

class GlyphAtlas;
class Texture;

/// How laid-out text is painted. The alpha of `color` fades the whole text, outline and coloured passages too.
struct TextPaint {
    Color color{1, 1, 1, 1};
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// The screen pixels that one unit will cover. Glyphs are rendered for that size and set on whole pixels.
    float pixelsPerUnit = 1;
};

/// Fills `mesh` with the rectangles of a text whose box has its upper left corner at `corner`, and answers the
/// texture to draw them with.
std::shared_ptr<Texture> BuildTextMesh(Mesh& mesh, const TextLayout& layout, Vec2 corner, const TextPaint& paint,
                                       GlyphAtlas& atlas);

} // namespace engine
