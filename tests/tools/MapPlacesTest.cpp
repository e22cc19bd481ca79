#include "tools/rig/MapPlaces.h"
#include "tests/support/FieldJourney.h"

namespace {

constexpr int AllRegionsOpen = 7;

class MapPlaces : public FieldJourney {
protected:
    void StartWithEveryRegionOpen() {
        StartTurns([](server::Player& player) {
            player.State<server::Board>().areaLevel = AllRegionsOpen;
            player.State<server::Wallet>().coins = 5000;
        });
    }
};

// Each place listed is one where the finger opens the building's window: a station's shop, the item shop or the
// recycling shop.
TEST_F(MapPlaces, EachBuildingListedOpensItsShopAtATouch) {
    StartWithEveryRegionOpen();
    const std::vector<App::Vector2i> buildings = BuildingsAround();
    ASSERT_FALSE(buildings.empty());
    std::set<MenuDialogId> opened;
    for (const App::Vector2i cell : buildings) {
        TouchMap(cell);
        WaitUntil("a shop", [this] { return ReadyDialog() != MenuDialogId::None; });
        opened.insert(ReadyDialog());
        PressKey(Key::Back);
        WaitForNoDialog();
        WaitForTurn();
    }
    const std::set<MenuDialogId> shops = {MenuDialogId::CityShop, MenuDialogId::BoardItemShop,
                                          MenuDialogId::RecyclingShop};
    EXPECT_EQ(opened, shops) << "The nearest of each kind is listed, in view or not.";
}

// A window over the map, such as a full-screen dimming that stayed up, leaves nothing of the map to touch.
TEST_F(MapPlaces, NoneIsListedUnderAWindow) {
    StartWithEveryRegionOpen();
    ASSERT_FALSE(BuildingsAround().empty());
    Tap("items");
    WaitForDialog(MenuDialogId::ItemUse);
    EXPECT_THAT(BuildingsAround(), testing::IsEmpty());
}

TEST_F(MapPlaces, LandToClearIsOfferedWhileDecorating) {
    StartTurns();
    EXPECT_FALSE(LandToClearInView()) << "Land is cleared only while decorating.";
    EnterDecoration();
    CloseMenu();
    const auto land = LandToClearInView();
    ASSERT_TRUE(land);
    TouchMap(*land);
    WaitForDialog(MenuDialogId::LevelingGround);
}

} // namespace
