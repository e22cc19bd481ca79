#include "tools/crawl/RaceWalks.h"
#include "tests/support/BoardJourney.h"
#include "tools/crawl/prepare/BoardPreparations.h"
#include "ui/screens/MenuDialogManager.h"

namespace {

class RaceWalks : public BoardJourney {
protected:
    /// Where the crawler's preparation leaves the player: a step from a city of a race under way.
    void StartBeforeARacedCity() {
        LaunchPrepared();
        const Preparation race = RaceUnderWay();
        SkipTime(TimeSpan::FromSeconds(static_cast<double>(race.away(Server()))));
        race.apply(Server(), DeviceId);
        EnterBoard();
        WaitForTurn();
    }

    std::vector<App::Vector2i> LitCells() const {
        std::vector<App::Vector2i> cells;
        for (const GridPanel* panel : LitPanels()) {
            cells.push_back(panel->Cell());
        }
        return cells;
    }
};

// Of the panels that a step lights, the walk goes onto the city and arrives in the race; once the player has finished
// it, no walk heads anywhere.
TEST_F(RaceWalks, AWalkGoesOntoTheRacedCityUntilTheRaceIsFinished) {
    StartBeforeARacedCity();
    Roll(1);
    ASSERT_GT(LitCells().size(), 1u) << "a step lights the city and another panel";
    const std::optional<App::Vector2i> towards = TowardsARace(LitCells());
    ASSERT_TRUE(towards);
    WalkTo(*towards);
    WaitUntil("the arrival",
              [] { return MenuDialogManager::Instance()->IsFindDialog(MenuDialogId::CityArrivalMultiEffect); });
    WaitForTurn();

    Roll(1);
    EXPECT_EQ(TowardsARace(LitCells()), std::nullopt);
}

} // namespace
