#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanelButton.h"
#include "tests/support/Journey.h"

namespace {

using MapJourney = Journey;

TEST_F(MapJourney, ANewPlayerStartsNearSapporoWithThreeDestinations) {
    StartOnBoard();
    Wait(1);
    const auto& map = FieldMapController::Instance();
    for (const int city : {1100001, 1100003, 1100005}) {
        EXPECT_TRUE(map->IsIdleDistination(city)) << city;
    }
    EXPECT_EQ(map->SearchAllBorderGrids().size(), 1u);

    const GridPanel* sapporo = map->SearchStationGrid(1100001);
    const Vec3 point = sapporo->childButton->screenPos();
    EXPECT_EQ(map->GetGridPositionFromScreen(point.x, point.y), sapporo->Cell());
    Look("MapAtStart");
}

} // namespace
