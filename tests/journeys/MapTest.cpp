#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanelButton.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/support/FieldJourney.h"
#include "tests/support/Journey.h"

#include <fmt/format.h>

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

class DestinationJourney : public FieldJourney {
protected:
    static constexpr int Sapporo = 1100001;

    /// The destination's balloon over the station, as it is drawn once it has popped up.
    static Rect BalloonRect() {
        const GridPanel* station = Map().SearchStationGrid(Sapporo);
        const auto balloon = station->childSymbol->GetObject().GetInChildren<SpriteRenderer>();
        const Rect drawn = DrawnAtFullSize(*balloon, Vec2(1));
        EXPECT_GE(drawn.y, ScreenOf(station->Cell()).y - 1) << "The balloon has sunk below its station.";
        return drawn;
    }
};

// Where the destination's station stands just below the header, its balloon would reach up under the counters or the
// buttons on the right; it sinks until it clears them, and still points at its station.
TEST_F(DestinationJourney, TheBalloonOfAStationNearTheTopLiesClearOfTheHeader) {
    StartOnBoard();
    Wait(1);
    const Cell station = Map().SearchStationGrid(Sapporo)->Cell();
    const Rect resting = BalloonRect();
    const float riseAboveStation = resting.Min().y - ScreenOf(station).y;
    for (const Vec2 point : PointsJustUnderTheHeader(resting, riseAboveStation)) {
        DragCellTo(station, point, 8);
        Wait(1.5f);
        Look(fmt::format("DestinationNearTheHeader{}", static_cast<int>(point.x)));
        ExpectClearOfTheHeader(BalloonRect(), point.x);
    }
}

} // namespace
