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
            visit(panel, cells);
            const int left = next->IsRoad() ? steps : steps - 1;
            if (left < 1 || !next->IsGridActive(true)) continue;
            cells.push_back(next->Cell());
            WalkPlainly(next, {(direction + 3) % 4, (direction + 1) % 4, direction}, left, cells, visit);
            cells.pop_back();
        }
    }

    std::map<const GridPanel*, Cells> PlainShortestWalks(const GridPanel* start, int steps) {
        std::map<const GridPanel*, Cells> shortest;
        Cells cells;
        WalkPlainly(start, {0, 1, 2, 3}, steps, cells, [&](const GridPanel* panel, const Cells& walk) {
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
    EXPECT_EQ(Ends({2, 0}, 1), (Cells{{2, 2}}));
    EXPECT_EQ(Ends({2, 0}, 2), (Cells{{0, 2}, {3, 2}, {2, 3}}));
    EXPECT_EQ(Ends({2, 0}, 3), Cells()) << "a walk never turns back";
    EXPECT_EQ(map->CheckRouteData(0, 0, 1, GridPanel::ReserveTypes::NPC), nullptr);
}

TEST_F(RouteSearchTest, WalksRoundALoopShareTheirEndAndCanBeCutShort) {
    Build(Drawn({"+++", "+ +", "+++"}));
    const auto found = map->CheckRouteData(0, 0, 4, GridPanel::ReserveTypes::NPC);
    ASSERT_EQ(found->RouteList.size(), 1u);
    ASSERT_EQ(found->RouteList[0].Routes.size(), 2u);
    EXPECT_EQ(found->RouteList[0].Routes[0]->Cells(), (Cells{{0, 1}, {0, 2}, {1, 2}, {2, 2}}));

    int distance = 0;
    EXPECT_EQ(found->FindTargetPanelRoute(map->GetGrid(2, 0), 2, distance)->Cells(), (Cells{{1, 0}, {2, 0}}));
    EXPECT_EQ(found->FindTargetPanelRoute(map->GetGrid(1, 0), 2, distance)->GetParentLinkNum(), 3);
    EXPECT_EQ(distance, 1);
    EXPECT_EQ(found->FindTargetPanelRoute(nullptr, 2, distance), nullptr);
}

TEST_F(RouteSearchTest, PrunedSearchesFindWhatThePlainWalkFinds) {
    const auto entry = Drawn({"+*+=+*", "= + + ", "+=*++ ", "+ = * ", "*++=+ "});
    Build(entry);
    for (const MasterMapGridData& from : entry.RouteDatas) {
        GridPanel* start = map->GetGrid(from.pos);
        for (const int steps : {1, 3, 5, 10}) {
            const auto plain = PlainShortestWalks(start, steps);
            std::vector<GridPanel*> presents;
            for (const MasterMapGridData& to : entry.RouteDatas) {
                GridPanel* target = map->GetGrid(to.pos);
                const auto expected = plain.contains(target) ? std::optional(plain.at(target)) : std::nullopt;
                ASSERT_EQ(map->SearchTargetRouteData(target, start, steps), expected);
                if (expected && target != start && to.type == GridType::Petit) presents.push_back(target);
            }
            EXPECT_THAT(map->GetRandomGrid(GridType::Petit, 99, steps, from.pos.x, from.pos.y),
                        testing::UnorderedElementsAreArray(presents));
        }
    }
}

TEST_F(RouteSearchTest, SearchesEndQuicklyWhereEveryCellIsAJunction) {
    Build(Drawn({"+++++$", "++++++", "++++++", "$+++++", "++++++"}));
    EXPECT_EQ(map->FindNearPanel(2, 0, GridType::Itemshop, false), map->GetGrid(0, 1));
    EXPECT_EQ(map->FindNearPanel(2, 0, GridType::Station, false), nullptr);
    EXPECT_EQ(map->SearchTargetRouteData(map->GetGrid(5, 4), map->GetGrid(0, 0), 100)->size(), 9u);
}

} // namespace
