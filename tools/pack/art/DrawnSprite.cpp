/*
 * Draws each recipe that is not an alias into a picture of its own. An SVG or a bare emoji is the
 * base, an emoji is laid over an SVG when both are given, and mirroring comes last, so that it
 * flips them together. Both bases get their canvas from BlankSprite, which fixes the scale from
 * design to picture pixels. The sprites point at the folder's recipes, so the folder must outlive
 * them.
 */
#include "tools/pack/art/DrawnSprite.h"

#include "tools/pack/art/Emoji.h"
#include "tools/pack/art/SvgDocument.h"

namespace pack {
namespace {

/// Drawings up to this size are made at twice their size, to stay sharp on dense screens.
constexpr double LargestDoubledSide = 512;
constexpr double LargestSide = 4000;
constexpr float DefaultEmojiSize = 128;
/// The share of its backing that an emoji covers when no box is given.
constexpr double EmojiShare = 0.7;
/// The size of a badge beside that of the emoji that it sits on.
constexpr double BadgeShare = 0.55;

RsvgRectangle ReadBox(const Yaml& box) {
    const auto numbers = box.Floats(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

bool IsSet(const Yaml& flag) {
    return flag && flag.Bool();
}

DrawnSprite BlankSprite(const SpriteRecipe& recipe, double width, double height, float usualScale) {
    const float scale = recipe.settings["scale"] ? recipe.settings["scale"].Float() : usualScale;
    const long columns = std::lround(width * scale);
    const long rows = std::lround(height * scale);
    // The limits apply after scaling: at scale 2, a side of 0.2 rounds to 0 and one of 3000
    // becomes 6000, and both are refused.
    if (std::min(columns, rows) < 1 || std::max(columns, rows) > LargestSide) {
        throw ContentError(recipe.origin, fmt::format("'{}' would be {} x {} pixels", recipe.name, columns, rows));
    }
    return {&recipe, Picture(static_cast<int>(columns), static_cast<int>(rows)), scale};
}

DrawnSprite DrawSvg(const ArtFolder& folder, const SpriteRecipe& recipe) {
    const Yaml& settings = recipe.settings;
    const SvgDocument document(folder.SvgText(recipe), {folder.SvgPath(recipe)});
    const std::vector<Yaml> ids = settings["id"].OneOrMany();
    RsvgRectangle view = IsSet(settings["crop"]) ? document.InkOf(ids) : document.Canvas();
    if (settings["view"]) view = ReadBox(settings["view"]);

    // `size` is the width, and the height keeps the view's proportions. A view of 200 x 100 at
    // size 300 becomes 300 x 150, drawn at scale 2 as 600 x 300; at size 600 it is drawn at scale
    // 1, with as many pixels.
    const double width = settings["size"] ? settings["size"].Float() : view.width;
    const double height = view.height * width / view.width;
    DrawnSprite sprite = BlankSprite(recipe, width, height, std::max(width, height) > LargestDoubledSide ? 1 : 2);
    document.Draw(sprite.picture, view, ids);
    if (settings["origin"]) {
        const auto origin = settings["origin"].Floats(2);
        // The origin is in the SVG's coordinates, where y runs down, while the pivot's y runs up.
        // In a view of 200 x 100 from 0, 0, the origin 50, 100 gives the pivot 0.25, 0.
        sprite.usualPivot = {static_cast<float>((origin[0] - view.x) / view.width),
                             static_cast<float>(1 - (origin[1] - view.y) / view.height)};
    }
    return sprite;
}

void AddEmoji(const DrawnSprite& backing) {
    const Yaml& settings = backing.recipe->settings;
    const Picture& picture = backing.picture;
    // Already in picture pixels, unlike `emojiBox`, which gives left, top and side in design
    // pixels. A picture of 200 x 100 gets an emoji of 70 at 65, 15.
    double side = EmojiShare * std::min(picture.Width(), picture.Height());
    glm::dvec2 corner((picture.Width() - side) / 2, (picture.Height() - side) / 2);
    if (settings["emojiBox"]) {
        const auto box = settings["emojiBox"].Floats(3);
        corner = {box[0] * backing.scale, box[1] * backing.scale};
        side = box[2] * backing.scale;
    }
    picture.Draw(DrawEmoji(settings["emoji"]), corner.x, corner.y, side, side);
    if (!settings["badge"]) return;
    const double badgeSide = side * BadgeShare;
    // Moves both coordinates, so that the badge ends flush with the emoji's bottom right corner.
    corner += side - badgeSide;
    picture.Draw(DrawEmoji(settings["badge"]), corner.x, corner.y, badgeSide, badgeSide);
}

// Unless the recipe sets a scale, a glyph 136 wide gives 136 pixels at size 128, but 128 at size
// 64, where the scale stops at 2.
DrawnSprite DrawBareEmoji(const SpriteRecipe& recipe) {
    const Picture glyph = DrawEmoji(recipe.settings["emoji"]);
    const float size = recipe.settings["size"] ? recipe.settings["size"].Float() : DefaultEmojiSize;
    // The font holds bitmaps, so more pixels than it has would add nothing.
    const DrawnSprite sprite = BlankSprite(recipe, size, size, std::min(2.0f, glyph.Width() / size));
    sprite.picture.Draw(glyph, 0, 0, sprite.picture.Width(), sprite.picture.Height());
    return sprite;
}

DrawnSprite DrawSprite(const ArtFolder& folder, const SpriteRecipe& recipe) {
    const Yaml& settings = recipe.settings;
    // ReadList gives an `svg` to a recipe that has neither `emoji` nor `alias`, so one without it
    // here has an emoji.
    DrawnSprite sprite = settings["svg"] ? DrawSvg(folder, recipe) : DrawBareEmoji(recipe);
    if (settings["svg"] && settings["emoji"]) AddEmoji(sprite);
    if (IsSet(settings["mirror"])) sprite.picture = sprite.picture.Mirrored();
    return sprite;
}

} // namespace

std::vector<DrawnSprite> DrawSprites(const ArtFolder& folder) {
    std::vector<DrawnSprite> sprites;
    for (const SpriteRecipe& recipe : folder.Recipes()) {
        if (!recipe.settings["alias"]) sprites.push_back(DrawSprite(folder, recipe));
    }
    return sprites;
}

} // namespace pack
