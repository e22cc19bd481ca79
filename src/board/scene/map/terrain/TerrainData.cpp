/*
 * Maps signs to sprite names and reads cells, checking each row against its own length, so a short
 * row continues as sea.
 */
#include "board/scene/map/terrain/TerrainData.h"

const char* TerrainData::SceneryPicture(char sign) {
    switch (sign) {
    case 'f': return "Terrain_fir";
    case 't': return "Terrain_tree";
    case 'p': return "Terrain_palm";
    case '^': return "Terrain_mountain";
    case 'M': return "Terrain_fuji";
    default: return nullptr;
    }
}

char TerrainData::At(int x, int y) const {
    return y >= 0 && y < Height() && x >= 0 && x < std::ssize(Rows[y]) ? Rows[y][x] : Sea;
}
