#include "board/scene/map/FieldMapController.h"
#include "board/scene/map/GridPanelButton.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"
#include "tests/support/FieldJourney.h"
#include "tests/support/Journey.h"
#include "ui/hud/HeaderController.h"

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
        const Vec2 size = balloon->sprite->WorldSize();
        const Vec2 lowerLeft = Vec2(balloon->GetObject().WorldPosition()) - size * balloon->sprite->Layout().pivot;
        const auto& camera = *GameCameraController::Instance();
        const Vec2 from = camera.GetWorld2Screen(lowerLeft.x, lowerLeft.y);
        const Vec2 to = camera.GetWorld2Screen(lowerLeft.x + size.x, lowerLeft.y + size.y);
        EXPECT_GE(from.y, ScreenOf(station->Cell()).y - 1) << "The balloon has sunk below its station.";
        return Rect::FromCorners(from, to);
    }

    /// Every picture that the header draws over the board.
    static std::vector<Rect> HeaderPictures() {
        std::vector<Rect> pictures;
        for (const Ref<Image>& image : FindComponent<HeaderController>()->GetObject().GetAllInChildren<Image>()) {
            pictures.push_back(ScreenRect(image->GetObject()));
        }
        return pictures;
    }

    /// The lowest edge of the header's pictures that stand within the balloon's width of a point of the screen.
    static float HeaderBottomAbove(const Rect& balloon, float x) {
        float bottom = Service<Screen>().Size().y;
        for (const Rect& picture : HeaderPictures()) {
            const bool isAbove = picture.Max().x > x - balloon.width / 2 && picture.Min().x < x + balloon.width / 2;
            if (isAbove && picture.Max().y > Service<Screen>().Size().y / 2) bottom = std::min(bottom, picture.Min().y);
        }
        return bottom;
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
    const float screenWidth = Service<Screen>().Size().x;
    for (const float x : {screenWidth * 0.35f, screenWidth * 0.94f}) {
        const float bottom = HeaderBottomAbove(resting, x);
        DragCellTo(station, {x, bottom - resting.height - riseAboveStation / 2}, 8);
        Wait(1.5f);
        Look(fmt::format("DestinationNearTheHeader{}", static_cast<int>(x)));
        const Rect balloon = BalloonRect();
        for (const Rect& picture : HeaderPictures()) {
            EXPECT_FALSE(balloon.Overlaps(picture))
                << fmt::format("at x {}: the balloon from y {} to {} lies under a picture from y {} to {}", x,
                               balloon.Min().y, balloon.Max().y, picture.Min().y, picture.Max().y);
        }
    }
}

} // namespace
