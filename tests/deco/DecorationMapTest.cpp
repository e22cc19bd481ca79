/*
 * Tests how decorations occupy the field map: the cells a footprint covers, the land it takes, the
 * price and colour the placing cursor shows, and the pictures drawn. Most tests build the small
 * Meadow map, write decorations into it with DecoMapWrite and move the cursor by world position.
 * The map, the player's items, the owned land and the apples are shared state, so the order of
 * setup decides what the cursor finds.
 */
#include "data/user/UserBoardData.h"
#include "data/user/UserItemData.h"
#include "data/user/UserProfileData.h"
#include "deco/DecoCursol.h"
#include "deco/field/GridPanelDeco.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/board/scene/map/MapTest.h"

namespace {

using Cell = App::Vector2i;

constexpr int Bus = 54000003;     // 2 x 1
constexpr int Castle = 51000008;  // 3 x 3
constexpr int House = 51000002;   // 2 x 2
constexpr int Cottage = 51000001; // 1 x 1
constexpr int Wheel = 56000008;   // 3 x 3, with a twinkling sub layer

/// Ten by four cells of rank 1 land, which costs one apple a cell, below a row of road.
const std::vector<std::string> Meadow = {"A+++++++++", "1111111111", "1111111111", "1111111111", "1111111111"};

using DecorationMapTest = MapTest;

// The anchor is the corner with the largest x and the smallest y. A footprint runs along x first,
// then y, and mirroring swaps the two directions.
TEST_F(DecorationMapTest, AFootprintGrowsTowardSmallerXAndLargerY) {
    Build(Drawn(Meadow));
    struct Case {
        int decoId;
        App::Vector2i anchor;
        bool invert;
        std::vector<int> cells;
    };
    // Cells are written as x * 1000 + y, so 5001 is (5, 1) and a bare 1 is (0, 1). The bus at (5,
    // 1) covers (5, 1) and (4, 1); mirrored, it covers (5, 1) and (5, 2).
    const Case cases[] = {
        {Bus, {5, 1}, false, {5001, 4001}},
        {Bus, {5, 1}, true, {5001, 5002}},
        {House, {3, 0}, false, {3000, 2000, 3001, 2001}},
        // Two columns lie left of the map: they are skipped, and their slots stay 0 at the end.
        {Castle, {0, 1}, false, {1, 2, 3, 0, 0, 0, 0, 0, 0}},
        {Castle, {1, 1}, false, {1001, 1, 1002, 2, 1003, 3, 0, 0, 0}},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(map->DecoMapWrite(one.decoId, one.anchor.x, one.anchor.y, one.invert, 7), one.cells) << one.decoId;
        // Frees the cells again, because the cases overlap: both buses, for instance, use (5, 1).
        map->DecoMapWrite(one.decoId, one.anchor.x, one.anchor.y, one.invert,
                          FieldMapController::DecoMappingState_CanUse);
    }
    // An id without a known decoration has no footprint, so nothing is written and the list is
    // empty.
    EXPECT_TRUE(map->DecoMapWrite(12345678, 1, 1, false, 7).empty());
}

TEST_F(DecorationMapTest, ADecorationTakesItsLandAndClearingItKeepsTheLand) {
    Build(Drawn(Meadow));
    map->DecoMapWrite(House, 3, 0, false, 9);
    // The state of a covered cell is the id of the decoration on it. (2, 1) is the corner opposite
    // the anchor (3, 0).
    EXPECT_EQ(map->GetDecoMapping(2, 1)->state, 9);
    EXPECT_TRUE(MyBoard().IsHaveFieldOwnership(2, 1));
    map->DecoMapWrite(House, 3, 0, false, FieldMapController::DecoMappingState_CanUse);
    EXPECT_EQ(map->GetDecoMapping(2, 1)->state, FieldMapController::DecoMappingState_CanUse);
    EXPECT_TRUE(MyBoard().IsHaveFieldOwnership(2, 1));
}

TEST_F(DecorationMapTest, TheCursorPricesOnlyUnownedFreeLand) {
    Build(Drawn(Meadow));
    const int houseId = MyItems().AddUserDecopartsData(House);
    const int neighbourId = MyItems().AddUserDecopartsData(Cottage);
    map->DecoMapWrite(Cottage, 7, 0, false, neighbourId);
    // One of the four cells is already owned, so the house costs three apples instead of four.
    MyBoard().AddFieldOwnership(3, 0);
    MyProfile().m_Apple = 2;
    map->ActivateDecoCursol(House, houseId, {});
    // The reference stays in use across the moves below, which change this cursor instead of
    // making another.
    const DecoCursol& cursor = *map->Cursol();

    map->DecoCursolPosSet(Vec3(map->GetWorldPosition(3, 0), 0), true);
    EXPECT_EQ(cursor.builtCost, 3);
    EXPECT_EQ(cursor.isBuiltMap, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(map->IsDecoBuilt()) << "two apples for three";
    MyProfile().m_Apple = 3;
    // The cursor has not moved since the apples changed, so the check has to read the current
    // amount and not a result kept from the placing.
    EXPECT_TRUE(map->IsDecoBuilt());

    // Over the neighbour: taken, and no price.
    map->DecoCursolPosSet(Vec3(map->GetWorldPosition(8, 0), 0), true);
    // The footprint runs (8, 0), (7, 0), (8, 1), (7, 1), and the cottage stands on the second. In
    // this list 0 is free, 1 is taken and -1 is no land.
    EXPECT_EQ(cursor.isBuiltMap, (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(cursor.builtCost, -1);
    EXPECT_FALSE(map->IsDecoBuilt());

    // Half over the road, which is no land.
    map->DecoCursolPosSet(Vec3(map->GetWorldPosition(3, 3), 0), true);
    // The land ends at y 3, so the first two cells are free and the two at y 4 lie on the road.
    EXPECT_EQ(cursor.isBuiltMap, (std::vector<int>{0, 0, -1, -1}));
    EXPECT_EQ(cursor.builtCost, -1);
}

TEST_F(DecorationMapTest, ADecorationMovedOntoItsOwnCellsFindsThemFree) {
    Build(Drawn(Meadow));
    const int houseId = MyItems().AddUserDecopartsData(House);
    MyItems().GetDecopartsData(houseId)->Build(1, AreaDefs::Region::Hokkaido, false, {3, 0});
    // Writing the house also makes its four cells owned, which is why the shared cells cost
    // nothing below.
    map->DecoMapWrite(House, 3, 0, false, houseId);
    map->ActivateDecoCursol(House, houseId, {});
    map->DecoCursolPosSet(Vec3(map->GetWorldPosition(4, 0), 0), true);
    // The old footprint covers x 2 and 3, the new one x 3 and 4. The shared cells (3, 0) and (3,
    // 1) hold the house's own id, which must not count as taken.
    EXPECT_EQ(map->Cursol()->isBuiltMap, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(map->Cursol()->builtCost, 2) << "only the two new cells";
}

TEST_F(DecorationMapTest, TheCursorTakesTheColourOfWhatItsFootprintAllows) {
    Build(Drawn(Meadow));
    const int houseId = MyItems().AddUserDecopartsData(House);
    const int neighbourId = MyItems().AddUserDecopartsData(Cottage);
    map->DecoMapWrite(Cottage, 7, 0, false, neighbourId);
    map->ActivateDecoCursol(House, houseId, {});
    const DecoCursol& cursor = *map->Cursol();
    struct Case {
        App::Vector2i anchor;
        int apples;
        Color marker;
    };
    // No land under the house is owned here, so it costs four apples at (3, 0): four suffice and
    // three do not. At (8, 0) it covers the cottage.
    const Case cases[] = {
        {{3, 0}, 4, DecoCursol::MarkerFree},
        {{3, 0}, 3, DecoCursol::MarkerUnaffordable},
        {{8, 0}, 0, DecoCursol::MarkerTaken}, // -1 is never too dear
    };
    for (const Case& one : cases) {
        // The apples are set before the cursor is placed, so that the placing picks its colour
        // from the new amount.
        MyProfile().m_Apple = one.apples;
        map->DecoCursolPosSet(Vec3(map->GetWorldPosition(one.anchor.x, one.anchor.y), 0), true);
        ASSERT_EQ(cursor.Markers().size(), 4u);
        for (const Ref<Object>& marker : cursor.Markers()) {
            EXPECT_EQ(marker->GetInChildren<SpriteRenderer>()->color, one.marker) << one.anchor.x << " " << one.apples;
        }
    }
}

TEST_F(DecorationMapTest, AMirroredFootprintLaysItsMarkersOutTheOtherWay) {
    Build(Drawn(Meadow));
    const int busId = MyItems().AddUserDecopartsData(Bus);
    map->ActivateDecoCursol(Bus, busId, {});
    map->DecoCursolPosSet(Vec3(map->GetWorldPosition(5, 1), 0), true);
    const auto& markers = map->Cursol()->Markers();
    const auto along = [&markers](int index) { return markers[index]->LocalPosition(); };
    // The second marker stands for (4, 1) before the flip and for (5, 2) after it. The direction
    // therefore changes while the distance stays one cell.
    const Vec3 step = along(1) - along(0);
    map->FlipDeco();
    const Vec3 flippedStep = along(1) - along(0);
    EXPECT_EQ(map->Cursol()->isBuiltMap.size(), 2u);
    EXPECT_NE(step, flippedStep);
    EXPECT_FLOAT_EQ(glm::length(step), glm::length(flippedStep));
}

TEST_F(DecorationMapTest, TheDrawingOffsetCentresAFootprintOnItsCells) {
    // The figures fit a shift of (-0.6, 0.375) for each cell of width beyond the first and (0.6,
    // 0.375) for each of height. For 3 x 3 the x parts cancel out and four times 0.375 makes 1.5.
    // Mirroring swaps the two.
    EXPECT_EQ(FieldMapController::CalcDecoOffset(1, 1, false), Vec2(0, 0));
    EXPECT_EQ(FieldMapController::CalcDecoOffset(2, 1, false), Vec2(-0.6f, 0.375f));
    EXPECT_EQ(FieldMapController::CalcDecoOffset(2, 1, true), Vec2(0.6f, 0.375f));
    EXPECT_EQ(FieldMapController::CalcDecoOffset(3, 3, false), Vec2(0, 1.5f));
}

TEST_F(DecorationMapTest, AMissingPictureFallsBackToThePlaceholderOfItsSize) {
    using Picture = GridPanelDeco::Picture;
    const auto picture = [](int id, int x, int y, bool invert) {
        const Picture chosen = GridPanelDeco::MainPicture(id, x, y, invert);
        return std::pair(chosen.name, chosen.isMirrored);
    };
    EXPECT_EQ(picture(House, 2, 2, false), std::pair(std::string("DCP51000002"), false));
    EXPECT_EQ(picture(House, 2, 2, true), std::pair(std::string("DCP51000002"), true)) << "no R picture: mirrored";
    EXPECT_EQ(picture(59999999, 2, 1, true), std::pair(std::string("DUMMY_2X1"), true));
    // There is no placeholder for 2 x 3, so the smallest one stands in whatever the size.
    EXPECT_EQ(picture(59999999, 2, 3, false), std::pair(std::string("DUMMY_1X1"), false));
}

TEST_F(DecorationMapTest, APlacedDecorationWithASubLayerDrawsItAndPlaysItsAnimation) {
    const int wheelId = MyItems().AddUserDecopartsData(Wheel);
    MyItems().GetDecopartsData(wheelId)->Build(MyProfile().m_PlayWorld, AreaDefs::Region::Hokkaido, false, {5, 0});
    const int cottageId = MyItems().AddUserDecopartsData(Cottage);
    MyItems().GetDecopartsData(cottageId)->Build(MyProfile().m_PlayWorld, AreaDefs::Region::Hokkaido, false, {8, 0});
    // The map is built after the decorations have been placed in the player's items, because
    // building it creates their panels and fills their cells.
    Build(Drawn(Meadow));
    const GridPanelDeco* wheel = map->GetGridPanelDeco(wheelId);
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->subSprite());
    EXPECT_EQ(wheel->subSprite()->sprite->Name(), "DCP56000008S");
    EXPECT_EQ(wheel->subSprite()->GetObject().Get<Animator>()->StateName(), "DCP56000008_ANM");
    EXPECT_FALSE(map->GetGridPanelDeco(cottageId)->subSprite()) << "a decoration without one has none";
    // Nothing here calls DecoMapWrite: the build itself marked the cells. From (5, 0) the wheel
    // covers x 3 to 5 and y 0 to 2, so (3, 2) is its far corner.
    EXPECT_EQ(map->GetDecoMapping(3, 2)->state, wheelId);
    Look("WheelWithItsSparkle", {4, 1}, 4);
}

TEST_F(DecorationMapTest, APointFindsItsCellRoundingXAtThreeQuartersAndYAtAHalf) {
    Build(Drawn(Meadow));
    const Cell centre{4, 2};
    // Takes an offset in cells from the middle of the centre cell, so that the rounding limits can
    // be tested without world units.
    const auto cellAt = [this, centre](Vec2 cells) {
        const Vec2 point = map->GetWorldPosition(centre.x, centre.y) + MapPlane::Offset(cells);
        return map->GetGridPosition(point.x, point.y);
    };
    EXPECT_EQ(cellAt({0, 0}), centre);
    EXPECT_EQ(cellAt({0.7f, 0}), centre);
    EXPECT_EQ(cellAt({0.8f, 0}), (Cell{5, 2}));
    EXPECT_EQ(cellAt({0, 0.4f}), centre);
    EXPECT_EQ(cellAt({0, 0.6f}), (Cell{4, 3}));
}

} // namespace
