/*
 * Draws one folder's sprites in a grid and writes it as a single PNG, using the same ArtFolder and
 * DrawSprites as the pack build. The number of sprites decides the columns, and these the side of
 * the square cells; below each square runs a strip for the name.
 */
#include "tools/pack/art/ContactSheet.h"

#include "tools/pack/art/DrawnSprite.h"

namespace pack {
namespace {

constexpr int SheetWidth = 1600;
constexpr int FewestColumns = 4;
constexpr int MostColumns = 12;
constexpr int Margin = 6;
constexpr int LabelSize = 13;

void DrawCell(const Picture& sheet, const DrawnSprite& sprite, int left, int top, int side) {
    const Picture& picture = sprite.picture;
    // Only shrinks: in a cell of 400 a picture 776 wide is halved to 388, while one 100 wide keeps
    // its size.
    const double zoom = std::min(1.0, (side - 2.0 * Margin) / std::max(picture.Width(), picture.Height()));
    const double width = picture.Width() * zoom;
    const double height = picture.Height() * zoom;
    sheet.Draw(picture, left + (side - width) / 2, top + (side - height) / 2, width, height);

    const Picture::Painter painter = sheet.Paint();
    const char* const name = sprite.recipe->name.c_str();
    cairo_set_font_size(painter.get(), LabelSize);
    cairo_text_extents_t label{};
    cairo_text_extents(painter.get(), name, &label);
    cairo_move_to(painter.get(), left + (side - label.width) / 2, top + side + LabelSize - Margin / 2.0);
    cairo_show_text(painter.get(), name);
}

/// A middle tone, against which both white and dark shapes show.
void FillBackground(const Picture& sheet) {
    const Picture::Painter painter = sheet.Paint();
    cairo_set_source_rgb(painter.get(), 0.76, 0.82, 0.80);
    cairo_paint(painter.get());
}

} // namespace

void WriteContactSheet(const Path& content, const Path& folder, const Path& png) {
    std::vector<Path> files{std::filesystem::directory_iterator(folder), {}};
    // ArtFolder would read this one as a list of sprites.
    std::erase(files, folder / "pack.yaml");
    // Directory order is unspecified, while `like` needs its model to be read first.
    std::ranges::sort(files);
    const Palette palette(content);
    const ArtFolder art(folder, files, palette);
    const std::vector<DrawnSprite> sprites = DrawSprites(art);
    if (sprites.empty()) throw ContentError({folder}, "holds no sprites");

    const int count = static_cast<int>(sprites.size());
    // Aims at twice as many columns as rows: 50 sprites give 10 columns of 160 and 5 rows of 179,
    // a sheet of 1600 x 895.
    const int columns = std::clamp(static_cast<int>(std::sqrt(count * 2)), FewestColumns, MostColumns);
    const int side = SheetWidth / columns;
    const int rowHeight = side + LabelSize + Margin;
    const Picture sheet(SheetWidth, (count + columns - 1) / columns * rowHeight);
    FillBackground(sheet);
    for (int index = 0; index < count; ++index)
        DrawCell(sheet, sprites[index], index % columns * side, index / columns * rowHeight, side);
    UpdateFile(png, sheet.ToPng());
}

} // namespace pack
