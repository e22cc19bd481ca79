#pragma once

#include "engine/core/Record.h"

#include <string>
#include <vector>

/// The ground of a world, one sign for each cell: sea, grass, or grass with a piece of scenery.
struct TerrainData {
    static constexpr char Sea = ' ';
    static constexpr char Grass = '.';

    /// Null for a sign that is no scenery.
    static const char* SceneryPicture(char sign);

    int Width() const { return Rows.empty() ? 0 : static_cast<int>(Rows.front().size()); }
    int Height() const { return static_cast<int>(Rows.size()); }
    /// Sea outside the map.
    char At(int x, int y) const;

    std::vector<std::string> Rows; ///< By y, then x.
    FIELDS(Rows)
};
