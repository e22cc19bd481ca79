#pragma once

#include "engine/graphics/Pixel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory, row after row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads the bytes of a PNG or JPEG file. Gives nothing for anything else, or for a damaged or huge picture.
    static std::optional<Bitmap> Decode(std::string_view file);
    /// The bytes of a PNG file. Empty for an empty picture.
    std::string EncodePng() const;

    /// Outside the picture, the nearest pixel of its edge.
    Pixel At(int x, int y) const;
    /// Does nothing outside the picture.
    void Set(int x, int y, Pixel pixel);
    /// The bilinear sample at a texture coordinate: (0, 0) is the top left corner, (1, 1) the bottom right.
    Color Sample(Vec2 uv) const;
    /// Gives the memory of the rows from `firstRow` up to `endRow` back to the system, in whole pages of it, while the
    /// picture keeps its size: for rows that are read no more, such as those of a large picture already sent to the
    /// graphics device while the rest waits. What those rows hold is lost.
    void ReleaseRows(int firstRow, int endRow);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace engine
