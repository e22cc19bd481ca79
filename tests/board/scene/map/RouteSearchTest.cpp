/*
 * Compares the map's route searches with simple ones that try every walk and remember nothing. The
 * first tests pin the walking rule by hand on tiny maps. The parameterized test then runs both
 * kinds of search from every cell of several small maps and demands the same ends, routes and
 * order. The simple searches use the map only for its links and for whether a panel is active, so
 * they do not share the logic under test. The last test covers a dense map, where following every
 * walk would take too long.
 */
#include "data/user/UserBoardData.h"
#include "tests/board/scene/map/MapTest.h"

using namespace MasterData;
using Cells = std::vector<App::Vector2i>;

namespace {

class RouteSearchTest : public MapTest {
protected:
    using Visit = std::function<void(const GridPanel*, const Cells&)>;

    /// The walking rule without any pruning. It visits a panel whenever a walk is about to leave it.
    void WalkPlainly(const GridPanel* panel, const std::vector<int>& directions, int steps, Cells& cells,
                     const Visit& visit) {
        for (const int direction : directions) {
            const GridPanel* next = map->GetNextGrid(panel, LinkDirection{direction});
            if (!next) continue;
            // The visit comes before the step is counted, once for each link that leads on. A
            // panel where the steps run out, or a dead end, is therefore not visited by that walk.
            visit(panel, cells);
            // Road is free, so it leaves the steps unchanged. The recursion still ends, because a
            // map with a loop of plain road is rejected.
            const int left = next->IsRoad() ? steps : steps - 1;
            if (left < 1 || !next->IsGridActive(true)) continue;
            cells.push_back(next->Cell());
            // Directions run clockwise from 0, which is up, so +3 turns left and +1 turns right.
            // Turning back would be +2 and is left out: after 0 come 3, 1 and 0.
            WalkPlainly(next, {(direction + 3) % 4, (direction + 1) % 4, direction}, left, cells, visit);
            cells.pop_back();
        }
    }

    std::map<const GridPanel*, Cells> PlainShortestWalks(const GridPanel* start, int steps) {
        std::map<const GridPanel*, Cells> shortest;
        Cells cells;
        WalkPlainly(start, {0, 1, 2, 3}, steps, cells, [&](const GridPanel* panel, const Cells& walk) {
            // The length counts cells, road included. Only a strictly shorter walk replaces an
            // earlier one, so the first in walking order wins a tie. The walk is stored from the
            // target back to the cell after the start, and the start itself gets an empty one.
            if (!shortest.contains(panel) || walk.size() < shortest[panel].size())
                shortest[panel] = Cells(walk.rbegin(), walk.rend());
        });
        return shortest;
    }

    Cells Ends(App::Vector2i start, int steps) {
        Cells ends;
        const auto found = map->CheckRouteData(start.x, start.y, steps, GridPanel::ReserveTypes::NPC);
        for (const Grid::GridTargetRouteData& target : found->RouteList) {
            ends.push_back(target.TailGridPanel->Cell());
        }
        return ends;
    }
};

TEST_F(RouteSearchTest, AWalkTriesLeftThenRightThenStraightAndRoadIsFree) {
    Build(Drawn({"  +", "+=++", "  =", "  +"}));
    // The road at (2, 1) costs nothing, so the one step is spent on (2, 2). With two steps the
    // walk turns left over another road to (0, 2), right to (3, 2) or goes straight to (2, 3).
    EXPECT_EQ(Ends({2, 0}, 1), (Cells{{2, 2}}));
    EXPECT_EQ(Ends({2, 0}, 2), (Cells{{0, 2}, {3, 2}, {2, 3}}));
    EXPECT_EQ(Ends({2, 0}, 3), Cells()) << "a walk never turns back";
    // No panel is drawn at (0, 0), which gives null, whereas a panel from which no walk fits gives
    // an empty list.
    EXPECT_EQ(map->CheckRouteData(0, 0, 1, GridPanel::ReserveTypes::NPC), nullptr);
}

TEST_F(RouteSearchTest, WalksRoundALoopShareTheirEndAndCanBeCutShort) {
    Build(Drawn({"+++", "+ +", "+++"}));
    const auto found = map->CheckRouteData(0, 0, 4, GridPanel::ReserveTypes::NPC);
    ASSERT_EQ(found->RouteList.size(), 1u);
    // Both ways round the ring take 4 steps to (2, 2), so there is one target with two routes. The
    // way that starts upwards comes first.
    ASSERT_EQ(found->RouteList[0].Routes.size(), 2u);
    EXPECT_EQ(found->RouteList[0].Routes[0]->Cells(), (Cells{{0, 1}, {0, 2}, {1, 2}, {2, 2}}));

    int distance = 0;
    // These panels lie on the way to (2, 2), so the route found ends early at the panel asked for.
    EXPECT_EQ(found->FindTargetPanelRoute(map->GetGrid(2, 0), 2, distance)->Cells(), (Cells{{1, 0}, {2, 0}}));
    // The step from (0, 0) to (1, 0) has direction 1, so the link back to its parent is the
    // opposite one, 3.
    EXPECT_EQ(found->FindTargetPanelRoute(map->GetGrid(1, 0), 2, distance)->GetParentLinkNum(), 3);
    EXPECT_EQ(distance, 1);
    EXPECT_EQ(found->FindTargetPanelRoute(nullptr, 2, distance), nullptr);
}

/// A small map, with the cells whose region is not opened and those that a closed road blocks.
struct SmallMap {
    const char* name;
    std::vector<std::string> rows;
    Cells closedRegion;
    Cells closedRoads;
};

// The last two maps reuse the rows of the first two, so the blocked cells are the only difference.
const SmallMap SmallMaps[] = {
    {"junctions", {"+*+=+*", "= + + ", "+=*++ ", "+ = * ", "*++=+ "}},
    {"loops", {"+*++*+", "+ == +", "*+$+*+", "+ +  +", "++*+++"}},
    {"dead ends", {"+*+ +$", "  +=+ ", "*++ +*", "  =  +", "  +*++"}},
    {"a region not opened", {"+*+=+*", "= + + ", "+=*++ ", "+ = * ", "*++=+ "}, {{2, 2}, {3, 2}, {4, 4}}},
    {"closed roads", {"+*++*+", "+ == +", "*+$+*+", "+ +  +", "++*+++"}, {}, {{1, 4}, {4, 2}, {2, 0}}},
};

// GoogleTest finds this overload by the type's namespace and prints the name in failures instead
// of the raw bytes.
void PrintTo(const SmallMap& map, std::ostream* out) {
    *out << map.name;
}

class PrunedSearchTest : public RouteSearchTest, public testing::WithParamInterface<SmallMap> {
protected:
    using Walks = std::vector<std::pair<const GridPanel*, Cells>>;

    void BuildSmallMap() {
        MasterMapGridDataEntry entry = Drawn(GetParam().rows);
        for (MasterMapGridData& cell : entry.RouteDatas) {
            // Only the first region is open in the fixture, so moving a cell to Tohoku closes it.
            if (std::ranges::count(GetParam().closedRegion, cell.pos)) cell.Region = AreaDefs::Region::Tohoku;
        }
        // The cells are copied before the entry is moved into Build, as the test loops over them
        // later.
        m_Cells = entry.RouteDatas;
        Build(std::move(entry));
        MyBoard().RoadClosed = GetParam().closedRoads;
        // The barriers are written to the board data first, and this call then puts them on the
        // panels. The loop below makes sure that each chosen cell really blocks.
        map->RecoveryRoadClosedGrid();
        for (const Cells& blocked : {GetParam().closedRegion, GetParam().closedRoads}) {
            for (const App::Vector2i cell : blocked)
                ASSERT_FALSE(map->GetGrid(cell)->IsGridActive(true));
        }
    }

    /// Every walk that uses its steps up, in the order of the walking rule, with no state remembered.
    void ReachPlainly(const GridPanel* panel, int direction, int steps, Cells& cells, Walks& ends) {
        const GridPanel* next = map->GetNextGrid(panel, LinkDirection{direction});
        // A closed panel is neither an end nor a way through, even when it would take the last
        // step.
        if (!next || !next->IsGridActive(true)) return;
        cells.push_back(next->Cell());
        const int left = next->IsRoad() ? steps : steps - 1;
        if (left < 1) {
            ends.emplace_back(next, cells);
        } else {
            for (const int onward : {(direction + 3) % 4, (direction + 1) % 4, direction})
                ReachPlainly(next, onward, left, cells, ends);
        }
        cells.pop_back();
    }

    /// The reachable panels in the order in which they were first reached, each with its walks.
    Walks PlainReach(const GridPanel* start, int steps) {
        Walks ends;
        Cells cells;
        for (const int direction : {0, 1, 2, 3})
            ReachPlainly(start, direction, steps, cells, ends);
        std::vector<const GridPanel*> firstReached;
        for (const auto& [panel, walk] : ends) {
            if (!std::ranges::count(firstReached, panel)) firstReached.push_back(panel);
        }
        Walks byPanel;
        for (const GridPanel* panel : firstReached) {
            // The map's search lists its routes by target, so the walks are regrouped that way.
            // copy_if keeps their order within a panel, which the exact comparison relies on.
            std::ranges::copy_if(ends, std::back_inserter(byPanel),
                                 [panel](const auto& end) { return end.first == panel; });
        }
        return byPanel;
    }

    static Walks WalksOf(const Grid::GridRouteDataList& found) {
        Walks walks;
        for (const Grid::GridTargetRouteData& target : found.RouteList) {
            for (const Grid::RouteNode& tail : target.Routes)
                walks.emplace_back(target.TailGridPanel, tail->Cells());
        }
        return walks;
    }

    /// The nearest panel of a type, in waves that remember nothing; none once the waves grow too wide to follow.
    std::optional<const GridPanel*> PlainNearest(const GridPanel* start, GridType type) {
        constexpr size_t WidestWave = 100000;
        std::vector<std::pair<const GridPanel*, int>> wave;
        for (const int direction : {0, 1, 2, 3}) {
            if (const GridPanel* next = map->GetNextGrid(start, LinkDirection{direction}))
                wave.emplace_back(next, direction);
        }
        // Each wave is one cell further, road included. Nothing is merged, so a junction can
        // triple the entries. A null result means that no such panel was found, while an empty
        // optional means that the search gave up undecided.
        for (int count = 0; count < 100 && !wave.empty(); ++count) {
            std::vector<std::pair<const GridPanel*, int>> nextWave;
            for (const auto& [panel, direction] : wave) {
                // The type is checked before the closed state, so a blocked panel can be the
                // nearest one although no walk goes on from it.
                if (panel->Data()->type == type) return panel;
                if (!panel->IsGridActive(true)) continue;
                for (const int onward : {(direction + 3) % 4, (direction + 1) % 4, direction}) {
                    if (const GridPanel* next = map->GetNextGrid(panel, LinkDirection{onward}))
                        nextWave.emplace_back(next, onward);
                }
            }
            if (nextWave.size() > WidestWave) return std::nullopt;
            wave = std::move(nextWave);
        }
        return nullptr;
    }

    std::vector<MasterMapGridData> m_Cells;
};

TEST_P(PrunedSearchTest, FindsWhatThePlainWalkFinds) {
    BuildSmallMap();
    for (const MasterMapGridData& from : m_Cells) {
        GridPanel* start = map->GetGrid(from.pos);
        for (const int steps : {1, 2, 3, 5, 8}) {
            SCOPED_TRACE(testing::Message() << "from " << from.pos.x << "," << from.pos.y << " in " << steps);
            const auto found = map->CheckRouteData(from.pos.x, from.pos.y, steps, GridPanel::ReserveTypes::NPC);
            ASSERT_EQ(WalksOf(*found), PlainReach(start, steps));

            const auto plain = PlainShortestWalks(start, steps);
            std::vector<GridPanel*> presents;
            for (const MasterMapGridData& to : m_Cells) {
                GridPanel* target = map->GetGrid(to.pos);
                const auto expected = plain.contains(target) ? std::optional(plain.at(target)) : std::nullopt;
                ASSERT_EQ(map->SearchTargetRouteData(target, start, steps), expected);
                // The start is left out even if it is a Petit panel, since its empty walk would
                // otherwise count as a find.
                if (expected && target != start && to.type == GridType::Petit) presents.push_back(target);
            }
            // Asking for 99 exceeds the at most 30 cells of these maps, so all the candidates must
            // come back, in whatever order.
            EXPECT_THAT(map->GetRandomGrid(GridType::Petit, 99, steps, from.pos.x, from.pos.y),
                        testing::UnorderedElementsAreArray(presents));
        }
        for (const GridType type : {GridType::Petit, GridType::Itemshop, GridType::Station}) {
            const auto nearest = PlainNearest(start, type);
            // This tests whether the plain search reached an answer, not whether it found a panel:
            // a null panel is an answer too and is compared.
            if (nearest) EXPECT_EQ(map->FindNearPanel(from.pos.x, from.pos.y, type, false), *nearest);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SmallMaps, PrunedSearchTest, testing::ValuesIn(SmallMaps), [](const auto& info) {
    // GoogleTest allows no spaces in parameter names, so "dead ends" becomes "dead_ends".
    std::string name = info.param.name;
    std::ranges::replace(name, ' ', '_');
    return name;
});

TEST_F(RouteSearchTest, SearchesEndQuicklyWhereEveryCellIsAJunction) {
    Build(Drawn({"+++++$", "++++++", "++++++", "$+++++", "++++++"}));
    // The shop at (0, 1) is 3 cells away and the one at (5, 4) is 7.
    EXPECT_EQ(map->FindNearPanel(2, 0, GridType::Itemshop, false), map->GetGrid(0, 1));
    // There is no station, so the search has to stop by itself although walks could circle here
    // for ever.
    EXPECT_EQ(map->FindNearPanel(2, 0, GridType::Station, false), nullptr);
    // Even with 100 steps to spend the shortest walk is wanted: 5 cells across and 4 up make 9.
    EXPECT_EQ(map->SearchTargetRouteData(map->GetGrid(5, 4), map->GetGrid(0, 0), 100)->size(), 9u);
}

} // namespace
