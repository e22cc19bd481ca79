#pragma once

#include "data/defs/AreaDefs.h"
#include "foundation/Vector2i.h"

#include <map>
#include <optional>
#include <vector>

/// The number of steps along the open roads from each cell to the nearest of the player's destinations, as a player
/// who reads the map would judge which way to go. A straight line misleads wherever the sea lies between.
class RouteDistances {
public:
    /// Measured on the board that is shown now, to the destinations in the region, or to all of them.
    static RouteDistances ToDestinations(AreaDefs::Region region = AreaDefs::Region::All);
    /// Measured on the board that is shown now, to the stations of the cities.
    static RouteDistances ToCities(const std::vector<int>& cities);

    /// Steps from the cell, or none when no open road leads from it to a destination.
    std::optional<int> From(App::Vector2i cell) const;

private:
    std::map<std::pair<int, int>, int> m_Steps;
};
