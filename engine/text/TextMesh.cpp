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

/// The glyphs of a character are rendered at this many pixels to the unit.
float DensityOf(const PlacedCharacter& character, const TextPaint& paint) {
    return std::min(paint.pixelsPerUnit, LargestGlyph / character.size);
}

GlyphKey KeyOf(const PlacedCharacter& character, const TextPaint& paint, Layer layer) {
    const float density = DensityOf(character, paint);
    const float bold = character.bold ? character.size * BoldSpread : 0;
    const float spread = bold + (layer == Layer::Outline ? paint.outline : 0);
    return {character.code, ToKeyUnits(character.size * density), ToKeyUnits(spread * density)};
}

std::vector<Layer> LayersOf(const TextPaint& paint) {
    if (paint.outline > 0) return {Layer::Outline, Layer::Face};
    return {Layer::Face};
}

/// Has the glyphs that the text lacks rendered side by side, rather than one by one as the layers come to them.
void PrepareGlyphs(const TextLayout& layout, const TextPaint& paint, GlyphAtlas& atlas) {
    std::vector<GlyphKey> keys;
    for (const Layer layer : LayersOf(paint)) {
        for (const PlacedCharacter& character : layout.characters) {
            if (character.size > 0) keys.push_back(KeyOf(character, paint, layer));
        }
    }
    atlas.Prepare(keys);
}

void AddLayer(Mesh& mesh, const TextLayout& layout, Vec2 corner, const TextPaint& paint, GlyphAtlas& atlas,
              Layer layer) {
    for (const PlacedCharacter& character : layout.characters) {
        if (character.size <= 0) continue;
        const float density = DensityOf(character, paint);
        const AtlasGlyph* glyph = atlas.Find(KeyOf(character, paint, layer));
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
    PrepareGlyphs(layout, paint, atlas);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const std::shared_ptr<Texture> page = atlas.Page();
        mesh.Clear();
        for (const Layer layer : LayersOf(paint))
            AddLayer(mesh, layout, corner, paint, atlas, layer);
        if (atlas.Page() == page) break;
    }
    return atlas.Page();
}

} // namespace engine
