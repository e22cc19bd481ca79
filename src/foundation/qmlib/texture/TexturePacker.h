#pragma once

#include "foundation/qmlib/texture/TextureEntry.h"

namespace QMLib {

/// Places pictures in an atlas of a fixed size. The entries stay the caller's.
class TexturePacker {
public:
    enum class PackingPolicy { DontRotate, Rotation, RotationWithFlip };
    using Entries = std::vector<TextureEntry*>;

    TexturePacker(int atlasWidth, int atlasHeight, PackingPolicy policy)
        : width(atlasWidth), height(atlasHeight), packingPolicy(policy) {}
    virtual ~TexturePacker() = default;

    /// Moves and turns the entries. False when some found no place; those that did stay packed.
    virtual bool Pack(const Entries& entries) = 0;
    /// Where the entry's picture lies, without its padding.
    virtual TextureRect GetSpriteRect(const TextureEntry& entry) const = 0;

    std::shared_ptr<engine::Texture> CreateAtlas() const;
    TextureEntry* FindEntry(const engine::Texture& texture) const;
    TextureEntry* Item(size_t index) const { return index < packedEntries.size() ? packedEntries[index] : nullptr; }
    auto begin() const { return packedEntries.begin(); }
    auto end() const { return packedEntries.end(); }
    bool allowRotate() const { return packingPolicy != PackingPolicy::DontRotate; }

    const int width;
    const int height;
    const PackingPolicy packingPolicy;

protected:
    /// Turns the entry if it must, and puts it in the middle of `place`.
    void Map(TextureEntry& entry, const TextureRect& place);
    static TextureRect WithoutPadding(const TextureRect& place, const TextureEntry& entry);

    Entries packedEntries;
};

/// Gives each picture a cell, row by row.
class TexturePackerGrid : public TexturePacker {
public:
    TexturePackerGrid(int atlasWidth, int atlasHeight, PackingPolicy policy, int columns, int rows);
    TexturePackerGrid(int atlasWidth, int atlasHeight, PackingPolicy policy, int columns, int rows, int widthOfCell,
                      int heightOfCell);

    bool Pack(const Entries& entries) override;
    TextureRect GetSpriteRect(const TextureEntry& entry) const override;

    const int column;
    const int row;
    const int cellWidth;
    const int cellHeight;

private:
    bool IsFit(const TextureEntry& entry, const TextureRect& cell) const;
};

} // namespace QMLib
