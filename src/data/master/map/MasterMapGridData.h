#pragma once

#include "data/defs/AreaDefs.h"
#include "data/master/map/CrossType.h"
#include "data/master/map/GridType.h"
#include "data/master/map/LinkDirection.h"
#include "engine/core/Record.h"
#include "foundation/Vector2i.h"

#include <array>
#include <string>

struct UserBoardRouteData;

namespace MasterData {

struct MasterCityData;

/// The way from a route cell to a neighbour.
struct MasterMapGridLinkData {
    GridType Type = GridType::UnKnown;
    int Index = -1; ///< The neighbour's position in RouteDatas. Negative where there is no way.
    FIELDS(Type, Index)
};

/// One cell of the map: a piece of the route, or of land.
struct MasterMapGridData {
    MasterMapGridData() = default;
    MasterMapGridData(GridType type, int x, int y) : type(type), pos{x, y} {}

    GridType type{};
    std::string parameter;
    int routeId = 0;         ///< The id of an event cell's route record on the player's board.
    int eventParamId = 0;    ///< A station's city, a present panel's item, or an undeveloped block's parameter.
    int eventParamValue = 0; ///< The amount of a present panel's item.
    CrossType crossType{};
    int FieldRank = 0;
    AreaDefs::Region Region{};
    App::Vector2i pos;
    std::array<MasterMapGridLinkData, GridLinkNum> Links; ///< By LinkDirection.
    bool IsSea = false;
    FIELDS(type, parameter, routeId, eventParamId, eventParamValue, crossType, FieldRank, Region, pos, Links, IsSea)

    /// 0 for land of no known rank.
    int GetFieldPrice() const;
    /// Null for any cell but a station.
    const MasterCityData* GetCityData() const;
    /// What the player's board holds for an event cell. Null for any other.
    UserBoardRouteData* GetUserRouteData() const;
};

} // namespace MasterData
