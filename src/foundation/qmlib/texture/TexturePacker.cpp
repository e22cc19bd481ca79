/*
 * Places entries in an atlas and draws the result, with a grid as the simplest way of placing.
 * Pack fills `packedEntries`, and drawing and lookup work from that list, so they reflect the
 * latest Pack, even one that failed halfway. The list holds plain pointers, so the caller must
 * keep the entries alive as long as the packer uses them.
 */
#include "foundation/qmlib/texture/TexturePacker.h"

#include <algorithm>

namespace QMLib {

std::shared_ptr<engine::Texture> TexturePacker::CreateAtlas() const {
    if (width < 1 || height < 1) return nullptr;
    engine::Bitmap atlas(width, height);
    for (const TextureEntry* entry : packedEntries) {
        entry->Draw(atlas, packingPolicy == PackingPolicy::RotationWithFlip);
    }
    return std::make_shared<engine::Texture>(std::move(atlas));
}

// Matches the very same texture object, not one with equal pixels.
TextureEntry* TexturePacker::FindEntry(const engine::Texture& texture) const {
    for (TextureEntry* entry : packedEntries) {
        if (entry->texture.get() == &texture) return entry;
    }
    return nullptr;
}

void TexturePacker::Map(TextureEntry& entry, const TextureRect& place) {
    // The caller must have made sure that the entry fits one way up and that turning is allowed;
    // an entry that doesn't fit upright is simply turned. Centring comes after, as it needs the
    // final size: 20 x 10 in a cell of 32 x 16 is set in by 6 and 3.
    if (!place.GreaterEqual(entry.rect.width, entry.rect.height)) entry.Rotate();
    entry.MoveTo(place.left + (place.width - entry.rect.width) / 2, place.top + (place.height - entry.rect.height) / 2);
    packedEntries.push_back(&entry);
}

TextureRect TexturePacker::WithoutPadding(const TextureRect& place, const TextureEntry& entry) {
    const int amount = entry.padding.amount();
    return {place.left + amount, place.top + amount, place.width - 2 * amount, place.height - 2 * amount};
}

// The cells share the atlas evenly, rounded down. The lower limit of 1 only avoids a division by
// 0; Pack still refuses a grid without columns or rows.
TexturePackerGrid::TexturePackerGrid(int atlasWidth, int atlasHeight, PackingPolicy policy, int columns, int rows)
    : TexturePackerGrid(atlasWidth, atlasHeight, policy, columns, rows, atlasWidth / std::max(columns, 1),
                        atlasHeight / std::max(rows, 1)) {}

TexturePackerGrid::TexturePackerGrid(int atlasWidth, int atlasHeight, PackingPolicy policy, int columns, int rows,
                                     int widthOfCell, int heightOfCell)
    : TexturePacker(atlasWidth, atlasHeight, policy), column(columns), row(rows), cellWidth(widthOfCell),
      cellHeight(heightOfCell) {}

bool TexturePackerGrid::Pack(const Entries& entries) {
    packedEntries.clear();
    if (std::min({column, row, cellWidth, cellHeight}) < 1) return false;
    // Checked before anything is placed, so a grid that is too large or has too few cells leaves
    // the list empty and the entries unmoved.
    if (width < column * cellWidth || height < row * cellHeight || column * row < std::ssize(entries)) return false;

    for (int index = 0; index < std::ssize(entries); ++index) {
        // With 4 columns, index 5 falls in column 1 of row 1.
        const TextureRect cell{cellWidth * (index % column), cellHeight * (index / column), cellWidth, cellHeight};
        // Stops at the first misfit: earlier entries stay packed, later ones are not looked at.
        if (!IsFit(*entries[index], cell)) return false;
        Map(*entries[index], cell);
    }
    return true;
}

TextureRect TexturePackerGrid::GetSpriteRect(const TextureEntry& entry) const {
    // Dividing and multiplying again rounds down to the cell's corner: 70 with cells 32 wide gives
    // 64. The result is the whole cell less the padding, not just the centred picture, so equal
    // paddings give sprites of equal size. Cell sizes must be at least 1 here.
    const int left = entry.rect.left / cellWidth * cellWidth;
    const int top = entry.rect.top / cellHeight * cellHeight;
    return WithoutPadding({left, top, cellWidth, cellHeight}, entry);
}

bool TexturePackerGrid::IsFit(const TextureEntry& entry, const TextureRect& cell) const {
    const TextureRect& size = entry.rect;
    return cell.GreaterEqual(size.width, size.height) || (allowRotate() && cell.GreaterEqual(size.height, size.width));
}

} // namespace QMLib
