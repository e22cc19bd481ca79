// The route searches. All share one walking rule: on each cell a walk tries left, then right, then straight on.

#include "board/pieces/rival/RosamelController.h"
#include "board/scene/map/FieldMapController.h"
#include "foundation/RandomValue.h"

#include <map>
#include <set>

using Grid::RouteNode;
using MasterData::GridType;
using MasterData::LinkDirection;

namespace {

/// A walk of this many cells is too long to count as a way to a target.
constexpr int TooManyCells = 50;
constexpr int MaxNearWaves = 100;

/// Entering a panel in some direction, which decides where a walk can go from there: a step of every walk, and an
/// entry of the frontier of the search for the nearest panel.
struct NearSearchData {
    GridPanel* Panel;
    LinkDirection Direction;

    auto operator<=>(const NearSearchData&) const = default;

    int Cost() const { return Panel->IsRoad() ? 0 : 1; }
    bool IsWalkable() const { return Panel->IsGridActive(true); }
};

std::vector<NearSearchData> StepsAlong(const FieldMapController& map, const GridPanel* panel,
                                       std::initializer_list<LinkDirection> directions) {
    std::vector<NearSearchData> steps;
    for (const LinkDirection direction : directions) {
        if (GridPanel* next = map.GetNextGrid(panel, direction)) steps.push_back({next, direction});
    }
    return steps;
}

std::vector<NearSearchData> FirstSteps(const FieldMapController& map, const GridPanel* start) {
    return StepsAlong(map, start, {LinkDirection::Up, LinkDirection::Right, LinkDirection::Down, LinkDirection::Left});
}

std::vector<NearSearchData> StepsAfter(const FieldMapController& map, NearSearchData step) {
    using namespace MasterData::LinkDirectionExtensions;
    return StepsAlong(map, step.Panel, {ToCrossLeft(step.Direction), ToCrossRight(step.Direction), step.Direction});
}

RouteNode StartNode(GridPanel* panel) {
    return std::make_shared<Grid::GridRouteReverseLinkData>(panel, nullptr);
}

/// Lists every walk that uses its steps up. Every such walk is a result, so only the ways that lead to none are cut:
/// what a walk finds from a panel depends only on the direction in which it entered and the steps it has left, so a
/// way found fruitless once is not walked again.
struct ReachSearch {
    /// One walk of the reach search. False when it arrives nowhere.
    bool SearchGridRoute(const RouteNode& from, NearSearchData step, int stepsLeft) {
        if (!step.IsWalkable()) return false;
        const std::pair entry{step, stepsLeft};
        if (fruitless.contains(entry)) return false;
        const RouteNode node = from->AddNext(step.Panel);
        stepsLeft -= step.Cost();
        if (stepsLeft < 1) return Arrive(node);
        bool hasArrived = false;
        for (const NearSearchData next : StepsAfter(map, step)) {
            hasArrived |= SearchGridRoute(node, next, stepsLeft);
        }
        if (!hasArrived) fruitless.insert(entry);
        return hasArrived;
    }

    bool Arrive(const RouteNode& node) {
        GridPanel* panel = node->GridPanelObject();
        auto target = std::ranges::find(targets, panel, &Grid::GridTargetRouteData::TailGridPanel);
        if (target == targets.end()) target = targets.insert(target, {.TailGridPanel = panel});
        target->Routes.push_back(node);
        return true;
    }

    const FieldMapController& map;
    std::vector<Grid::GridTargetRouteData>& targets;
    std::set<std::pair<NearSearchData, int>> fruitless;
};

/// Finds the first of the shortest walks to each panel that can be passed: one that is entered with a step to spare
/// and has a way on. A walk is dropped where an earlier one took the same step no later and with no fewer steps left.
struct PassSearch {
    struct Progress {
        int cells;
        int stepsLeft;
    };

    void Start(GridPanel* start, int steps) {
        for (const NearSearchData step : FirstSteps(map, start)) {
            SearchGridToTargetRoute(StartNode(start), step, steps);
        }
    }

    /// One walk of the search for the way to a target.
    void SearchGridToTargetRoute(const RouteNode& from, NearSearchData step, int stepsLeft) {
        const Progress progress{from->GetParentLinkNum() + 1, stepsLeft - step.Cost()};
        if (progress.stepsLeft < 1 || progress.cells >= cellLimit || !step.IsWalkable()) return;
        if (!IsImprovement(step, progress)) return;
        const std::vector<NearSearchData> onward = StepsAfter(map, step);
        if (onward.empty()) return;

        const RouteNode node = from->AddNext(step.Panel);
        RouteNode& best = shortest[step.Panel];
        if (!best || progress.cells < best->GetParentLinkNum()) best = node;
        for (const NearSearchData next : onward) {
            SearchGridToTargetRoute(node, next, progress.stepsLeft);
        }
    }

    bool IsImprovement(NearSearchData step, Progress progress) {
        std::vector<Progress>& earlier = taken[step];
        for (const Progress& other : earlier) {
            if (other.cells <= progress.cells && other.stepsLeft >= progress.stepsLeft) return false;
        }
        earlier.push_back(progress);
        return true;
    }

    const FieldMapController& map;
    int cellLimit = std::numeric_limits<int>::max();
    std::map<const GridPanel*, RouteNode> shortest;
    std::map<NearSearchData, std::vector<Progress>> taken;
};

bool IsPanelSearchEventType(const GridPanel* panel, GridType type, bool noRosamel) {
    if (panel->Data()->type != type) return false;
    const auto& rival = RosamelController::Instance();
    return !noRosamel || !rival || !rival->IsOnRosamel(panel, true);
}

/// The walks of the search for random panels of a type around a cell: a panel is a candidate where they pass it.
PassSearch SearchGridType(const FieldMapController& map, GridPanel* start, int depth) {
    PassSearch search{.map = map};
    search.Start(start, depth);
    return search;
}

/// One frontier step of the search for the nearest panel of a type: the panel itself when it is of the type, or else
/// the ways on from it, added to the next frontier.
GridPanel* SearchGridEventType(const FieldMapController& map, NearSearchData step,
                               std::vector<NearSearchData>& nextSearch, GridType type, bool noRosamel) {
    if (IsPanelSearchEventType(step.Panel, type, noRosamel)) return step.Panel;
    if (step.IsWalkable()) std::ranges::copy(StepsAfter(map, step), std::back_inserter(nextSearch));
    return nullptr;
}

} // namespace

std::shared_ptr<Grid::GridRouteDataList> FieldMapController::CheckRouteData(int x, int y, int depth,
                                                                            GridPanel::ReserveTypes reserve) const {
    GridPanel* start = GetGrid(x, y);
    if (!start) return nullptr;
    const auto found = std::make_shared<Grid::GridRouteDataList>();
    ReachSearch search{*this, found->RouteList};
    const RouteNode root = StartNode(start);
    for (const NearSearchData step : FirstSteps(*this, start)) {
        search.SearchGridRoute(root, step, depth);
    }
    if (reserve == GridPanel::ReserveTypes::DEFAULT) {
        for (const Grid::GridTargetRouteData& target : found->RouteList) {
            target.TailGridPanel->Reserve(true);
        }
    }
    return found;
}

std::optional<std::vector<App::Vector2i>> FieldMapController::SearchTargetRouteData(GridPanel* target, GridPanel* route,
                                                                                    int depthLimit) const {
    if (!target || !route) return std::nullopt;
    if (target == route) return std::vector<App::Vector2i>();
    PassSearch search{.map = *this, .cellLimit = TooManyCells};
    search.Start(route, depthLimit);
    const RouteNode walk = search.shortest[target];
    if (!walk) return std::nullopt;
    std::vector<App::Vector2i> cells = walk->Cells();
    std::ranges::reverse(cells);
    return cells;
}

GridPanel* FieldMapController::FindNearPanel(int x, int y, GridType type, bool noRosamel) const {
    // What a step finds depends only on the panel and the direction of entry, so one taken in an earlier wave is not
    // taken again: it could find nothing sooner.
    std::vector<NearSearchData> frontier = FirstSteps(*this, GetGrid(x, y));
    std::set<NearSearchData> seen;
    for (int wave = 0; wave < MaxNearWaves && !frontier.empty(); ++wave) {
        for (const NearSearchData step : std::exchange(frontier, {})) {
            if (!seen.insert(step).second) continue;
            if (GridPanel* found = SearchGridEventType(*this, step, frontier, type, noRosamel)) return found;
        }
    }
    return nullptr;
}

std::vector<GridPanel*> FieldMapController::GetRandomGrid(GridType type, int count, int depth, int x, int y) const {
    std::vector<GridPanel*> candidates = PanelsOfType(type);
    if (depth >= 1) {
        GridPanel* start = GetGrid(x, y);
        const PassSearch passed = SearchGridType(*this, start, depth);
        std::erase_if(candidates, [&](GridPanel* panel) { return panel == start || !passed.shortest.contains(panel); });
    }
    std::vector<GridPanel*> drawn;
    while (std::ssize(drawn) < count && !candidates.empty()) {
        const auto pick = candidates.begin() + App::RandomValue::Range(0, static_cast<int>(candidates.size()));
        drawn.push_back(*pick);
        candidates.erase(pick);
    }
    return drawn;
}
