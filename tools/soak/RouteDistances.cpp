/*
 * Counts the fewest road steps from a map cell to the nearest of a set of cities. One
 * breadth-first search over the field's linked panels fills a table keyed by cell; lookups then
 * read that table alone, so it reflects the field as it stood when built.
 */
#include "tools/soak/RouteDistances.h"

#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanel.h"
#include "board/turn/BoardStage.h"
#include "data/user/MyData.h"
#include "data/user/UserBoardData.h"

#include <deque>

namespace {

std::pair<int, int> KeyOf(App::Vector2i cell) {
    return {cell.x, cell.y};
}

} // namespace

RouteDistances RouteDistances::ToDestinations(AreaDefs::Region region) {
    return ToCities(MyBoard().GetDistinations(region));
}

// A search outward from every city at once. Roads run both ways, so the steps from a city are the steps to it.
RouteDistances RouteDistances::ToCities(const std::vector<int>& cities) {
    RouteDistances distances;
    std::deque<const GridPanel*> frontier;
    for (const int city : cities) {
        const GridPanel* station = Field().SearchStationGrid(city);
        // A city with no station panel is skipped, and one listed twice is seeded once. If none
        // remains, the table stays empty.
        if (!station || !distances.m_Steps.try_emplace(KeyOf(station->Cell()), 0).second) continue;
        frontier.push_back(station);
    }
    while (!frontier.empty()) {
        const GridPanel* panel = frontier.front();
        frontier.pop_front();
        const int steps = distances.m_Steps.at(KeyOf(panel->Cell()));
        for (int direction = 0; direction < MasterData::GridLinkNum; ++direction) {
            const GridPanel* next = Field().GetNextGrid(panel, static_cast<MasterData::LinkDirection>(direction));
            if (!next || !next->IsGridActive(true)) continue;
            // The queue is first in, first out, so a cell's first count is its least, and refusing
            // a second entry ends the search on circular roads. With cities at both ends of five
            // panels in a row, the counts are 0, 1, 2, 1, 0.
            if (distances.m_Steps.try_emplace(KeyOf(next->Cell()), steps + 1).second) frontier.push_back(next);
        }
    }
    return distances;
}

std::optional<int> RouteDistances::From(App::Vector2i cell) const {
    const auto found = m_Steps.find(KeyOf(cell));
    // No value means the search never reached the cell, unlike 0, which is a city's own cell.
    if (found == m_Steps.end()) return std::nullopt;
    return found->second;
}
