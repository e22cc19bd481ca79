#pragma once

#include "data/master/map/MasterMapGridData.h"

#include <vector>

namespace MasterData {

/// The map of one world, as it travels in its pack.
struct MasterMapGridDataEntry {
    int Width = 0;
    int Height = 0;
    int NumGround = 0;
    int NumRoad = 0;
    int NumBranch = 0;
    int NumEvent = 0;
    std::vector<MasterMapGridData> RouteDatas; ///< Links point into this list.
    std::vector<MasterMapGridData> FieldDatas; ///< The land.
    FIELDS(Width, Height, NumGround, NumRoad, NumBranch, NumEvent, RouteDatas, FieldDatas)

    /// The name of a world's pack, and of the map in it.
    static std::string PackName(int world) { return world == 0 ? "map_sample" : "map_grid" + std::to_string(world); }
};

} // namespace MasterData
