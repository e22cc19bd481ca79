#include "tools/crawl/RaceWalks.h"

#include "board/scene/map/FieldMapController.h"
#include "board/turn/BoardStage.h"
#include "data/user/UserBoardData.h"

namespace {

/// How far a city may lie from a lit panel, in steps, to be headed for.
constexpr int FarthestRacedCity = 30;

/// The stations of the cities at which the player can still finish a race.
std::vector<GridPanel*> RacedStations() {
    std::vector<GridPanel*> stations;
    for (const int city : MyBoard().GetActiveMultiDistinationCityID()) {
        if (!MyBoard().IsMultiDistinationCity(city)) continue;
        if (GridPanel* station = Field().SearchStationGrid(city)) stations.push_back(station);
    }
    return stations;
}

/// The steps from the panel to the nearest of the stations.
std::optional<size_t> StepsToNearest(App::Vector2i cell, const std::vector<GridPanel*>& stations) {
    std::optional<size_t> nearest;
    for (GridPanel* station : stations) {
        const auto way = Field().SearchTargetRouteData(station, PanelAt(cell), FarthestRacedCity);
        if (way && (!nearest || way->size() < *nearest)) nearest = way->size();
    }
    return nearest;
}

} // namespace

std::optional<App::Vector2i> TowardsARace(const std::vector<App::Vector2i>& lit) {
    const std::vector<GridPanel*> stations = RacedStations();
    if (stations.empty()) return std::nullopt;
    std::optional<App::Vector2i> best;
    std::optional<size_t> bestSteps;
    for (const App::Vector2i cell : lit) {
        const std::optional<size_t> steps = StepsToNearest(cell, stations);
        if (steps && (!bestSteps || *steps < *bestSteps)) {
            best = cell;
            bestSteps = steps;
        }
    }
    return best;
}
