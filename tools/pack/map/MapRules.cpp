/*
 * Checks a finished MapSource against the rules of play and throws a ContentError at the first
 * breach. Roads are treated as a graph: the cells of RouteDatas are its nodes and their Links its
 * edges, which Neighbours follows, if need be only into regions opened so far. The checks build on
 * each other, since measuring the way between stations relies on the checks for dead ends and
 * junctions having passed. Nothing here changes the map.
 */
#include "tools/pack/map/MapRules.h"

#include "board/scene/map/MapPlane.h"
#include "board/scene/map/MapSoundness.h"
#include "tools/pack/map/MapSource.h"

#include <fmt/format.h>

#include <set>

namespace pack {
namespace {

using namespace MasterData;
using AreaDefs::Region;

/// The share of the map's picture that the camera's centre can reach each way, and half the usual view.
const Vec2 CameraReach{0.5f, std::atan(0.215f)};
const Vec2 HalfView{9, 5};

// Blames the line of the region file that drew the cell. The cell must exist in Cells(), or `at`
// throws an out_of_range instead.
[[noreturn]] void Fail(const MapSource& map, App::Vector2i cell, const std::string& message) {
    throw ContentError(map.Cells().at(cell).origin, fmt::format("({}, {}) {}", cell.x, cell.y, message));
}

/// Its neighbours while the regions up to `lastOpen` are open.
std::vector<const MasterMapGridData*> Neighbours(const MapSource& map, const MasterMapGridData& cell,
                                                 Region lastOpen = Region::Num) {
    std::vector<const MasterMapGridData*> neighbours;
    for (const MasterMapGridLinkData& link : cell.Links) {
        // A negative index marks a direction without a road.
        if (link.Index < 0) continue;
        const MasterMapGridData& neighbour = map.Entry().RouteDatas[link.Index];
        if (neighbour.Region <= lastOpen) neighbours.push_back(&neighbour);
    }
    return neighbours;
}

// The reach is measured from the origin of PositionOf, equally to both sides. An image 49 wide
// gives (49 - 9) * 0.5 = 20, so a cell at x = -21 is refused.
void CheckSize(const MapSource& map) {
    const MapPlane plane{map.Entry().Width, map.Entry().Height};
    if (plane.width % 2 != 0 || plane.height % 2 != 0) map.Settings()["size"].Fail("both sides must be even");
    const Vec2 reach = (plane.ImageSize() - HalfView) * CameraReach;
    for (const auto& [position, cell] : map.Cells()) {
        const Vec2 offset = glm::abs(plane.PositionOf({position.x, position.y}));
        if (offset.x > reach.x || offset.y > reach.y) Fail(map, position, "is out of the camera's reach");
    }
    if (const auto fault = FindMapFault(map.Entry())) map.Settings().Fail("the map is unsound: " + *fault);
}

// The written coordinates are cut down to whole numbers before the lookup. A map without this
// setting passes, as a missing list counts as empty.
void CheckFixedPanels(const MapSource& map) {
    for (const Yaml& place : map.Settings()["fixedPanels"].Items()) {
        const std::vector<float> position = place.Floats(2);
        const auto cell = map.Cells().find({static_cast<int>(position[0]), static_cast<int>(position[1])});
        if (cell == map.Cells().end() || !GridTypeExtensions::IsEventGrid(cell->second.record.type) ||
            cell->second.record.Region != Region::Hokkaido)
            place.Fail("the first region has no panel here");
    }
}

// Floods the open roads from an arbitrary first cell, then demands that each open cell was reached
// and has at least two open neighbours. Cells are compared by address, which works because all the
// pointers lead into the same RouteDatas.
void CheckStage(const MapSource& map, Region lastOpen) {
    std::vector<const MasterMapGridData*> open;
    for (const MasterMapGridData& cell : map.Entry().RouteDatas) {
        if (cell.Region <= lastOpen) open.push_back(&cell);
    }
    // Stage 1 is checked first and later stages include its cells, so an empty list can be blamed
    // on the first region.
    if (open.empty()) map.Settings().Fail("the first region has no roads");

    std::set reached{open.front()};
    for (std::vector waiting{open.front()}; !waiting.empty();) {
        const MasterMapGridData* cell = waiting.back();
        waiting.pop_back();
        for (const MasterMapGridData* next : Neighbours(map, *cell, lastOpen)) {
            // A cell is queued only when it is new to the set, so the flood ends even though the
            // roads form loops.
            if (reached.insert(next).second) waiting.push_back(next);
        }
    }
    const std::string stage = fmt::format("while regions 1 to {} are open", static_cast<int>(lastOpen));
    for (const MasterMapGridData* cell : open) {
        if (Neighbours(map, *cell, lastOpen).size() < 2) Fail(map, cell->pos, "is a dead end " + stage);
        if (!reached.contains(cell)) Fail(map, cell->pos, "is cut off " + stage);
    }
}

/// Roads fork only at stations, which keeps the number of walks small.
void CheckJunctions(const MapSource& map) {
    for (const MasterMapGridData& cell : map.Entry().RouteDatas) {
        if (cell.type != GridType::Station && Neighbours(map, cell).size() > 2)
            Fail(map, cell.pos, "is a junction, but no station");
    }
}

// Walks from a station through `cell` to the next one. Cells that count as IsRoute are passed for
// free: two other panels between two stations make 1 + 1 + 1 = 3 steps. Needs exactly two
// neighbours at each cell that is no station, or `ways` could be too short and the walk might not
// end.
int StepsToNextStation(const MapSource& map, const MasterMapGridData* from, const MasterMapGridData* cell) {
    int steps = 1;
    while (cell->type != GridType::Station) {
        if (!GridTypeExtensions::IsRoute(cell->type)) ++steps;
        const auto ways = Neighbours(map, *cell);
        // Goes on to the neighbour it did not come from; exchange leaves the old cell in `from`.
        from = std::exchange(cell, ways[0] == from ? ways[1] : ways[0]);
    }
    return steps;
}

void CheckStations(const MapSource& map) {
    const std::vector<float> allowed = map.Settings()["stationSteps"].Floats(2);
    std::set<int> cities;
    std::map<Region, int> cityCounts;
    for (const MasterMapGridData& cell : map.Entry().RouteDatas) {
        // Looked up before the station test, so that a region with roads but no station is counted
        // with 0 and fails below.
        int& cityCount = cityCounts[cell.Region];
        if (cell.type != GridType::Station) continue;
        ++cityCount;
        if (!cities.insert(cell.eventParamId).second) Fail(map, cell.pos, "is its city's second station");
        for (const MasterMapGridData* first : Neighbours(map, cell)) {
            const auto steps = static_cast<float>(StepsToNextStation(map, &cell, first));
            if (steps < allowed[0] || steps > allowed[1])
                Fail(map, cell.pos, fmt::format("is {} steps from the next station", steps));
        }
    }
    const Yaml& least = map.Settings()["citiesPerRegion"];
    for (const auto& [region, count] : cityCounts) {
        if (count < least.Int()) least.Fail(fmt::format("region {} has too few cities", static_cast<int>(region)));
    }
}

// A cell that touches an earlier region is an entrance. Region 1 has none, because no cell has a
// region below 1.
void CheckBorders(const MapSource& map) {
    for (const MasterMapGridData& cell : map.Entry().RouteDatas) {
        const bool canHoldCloud =
            cell.type != GridType::Line && cell.type != GridType::Station && cell.type != GridType::Itemshop;
        const auto earlier = static_cast<Region>(static_cast<int>(cell.Region) - 1);
        if (!canHoldCloud && !Neighbours(map, cell, earlier).empty())
            Fail(map, cell.pos, "is a way into its region, and must be an ordinary panel for the cloud");
    }
}

} // namespace

// CheckStage must pass for the last stage, and CheckJunctions after it, before CheckStations:
// together they prove that a road cell which is no station has exactly two neighbours.
void CheckMapRules(const MapSource& map) {
    CheckSize(map);
    CheckFixedPanels(map);
    for (int lastOpen = 1; lastOpen < static_cast<int>(Region::Num); ++lastOpen) {
        CheckStage(map, static_cast<Region>(lastOpen));
    }
    CheckJunctions(map);
    CheckStations(map);
    CheckBorders(map);
}

} // namespace pack
