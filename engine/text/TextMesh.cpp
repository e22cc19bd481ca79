#include "engine/text/TextMesh.h"

#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

/// How far bold strokes grow on each side, as a share of the font size.
constexpr float BoldSpread = 0.022f;
/// Larger letters are rendered at this many pixels and magnified.
constexpr float LargestGlyph = 256;

enum class Layer { Outline, Face };

int ToKeyUnits(float pixels) {
    return static_cast<int>(std::lround(pixels * GlyphKey::UnitsPerPixel));
}

Pixel ColorOf(const PlacedCharacter& character, bool hasOwnColors, Layer layer, const TextPaint& paint) {
    if (layer == Layer::Face && !hasOwnColors && !character.color) return ToPixel(paint.color);
    Color color = layer == Layer::Outline ? paint.outlineColor : hasOwnColors ? Color{1, 1, 1, 1} : *character.color;
    color.a *= paint.color.a;
    return ToPixel(color);
}

void AddLayer(Mesh& mesh, const TextLayout& layout, Vec2 corner, const TextPaint& paint, GlyphAtlas& atlas,
              Layer layer) {
    for (const PlacedCharacter& character : layout.characters) {
        if (character.size <= 0) continue;
        const float density = std::min(paint.pixelsPerUnit, LargestGlyph / character.size);
        const float bold = character.bold ? character.size * BoldSpread : 0;
        const float spread = bold + (layer == Layer::Outline ? paint.outline : 0);
        const AtlasGlyph* glyph =
            atlas.Find({character.code, ToKeyUnits(character.size * density), ToKeyUnits(spread * density)});
        if (!glyph || (glyph->colored && layer == Layer::Outline)) continue;

        const Vec2 pen = glm::floor((corner + character.pen) * density + 0.5f);
        mesh.AddQuad((pen + glyph->lowerLeft) / density, (pen + glyph->upperRight) / density, glyph->uvLowerLeft,
                     glyph->uvUpperRight, ColorOf(character, glyph->colored, layer, paint));
    }
}

} // namespace

std::shared_ptr<Texture> BuildTextMesh(Mesh& mesh, const TextLayout& layout, Vec2 corner, const TextPaint& paint,
                                       GlyphAtlas& atlas) {
    // When the atlas turns its page half way through, the first glyphs are on the old one: build once more.
    constexpr int Attempts = 2;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const std::shared_ptr<Texture> page = atlas.Page();
        mesh.Clear();
        if (paint.outline > 0) AddLayer(mesh, layout, corner, paint, atlas, Layer::Outline);
        AddLayer(mesh, layout, corner, paint, atlas, Layer::Face);
        if (atlas.Page() == page) break;
    }
    return atlas.Page();
}

} // namespace engine
