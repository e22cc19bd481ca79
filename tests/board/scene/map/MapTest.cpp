/*
 * Builds real field maps, either from small drawings or from the whole of Japan, and checks how
 * panels, land, balloons, barriers and clouds behave. The fixture loads the tables and user data,
 * then instantiates the stage that holds the map controller. A test normally records its board
 * state, calls Build, acts on the map and calls Wait before it looks at results that take some
 * frames. The board data and the map are separate, so several tests change one and check the
 * other.
 */
#include "tests/board/scene/map/MapTest.h"

#include "board/scene/map/GridPanelButton.h"
#include "data/user/UserBoardData.h"
#include "data/user/UserDataManager.h"
#include "engine/assets/DataAsset.h"
#include "engine/graphics/BoxCollider2D.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/scene/Template.h"
#include "tests/support/MasterData.h"
#include "tools/pack/map/MapSource.h"

#include <fmt/format.h>

using namespace MasterData;
using AreaDefs::Region;

// The order matters: MyBoard is used only once the user data is initialized, and the controller is
// fetched only once the stage exists. Open level 0 leaves just the first region open.
MapTest::MapTest() {
    LoadBuiltMasterData();
    Object::Create("User")->Add<UserDataManager>()->Initialize();
    MyBoard().AreaOpenLvSet(0);
    stage = InstantiateTemplate("MapStage");
    map = FieldMapController::Instance();
}

MasterMapGridDataEntry MapTest::Drawn(const std::vector<std::string>& rows) {
    std::string region = "region: 1\nblock: 1\npresents: [[100001, 5]]\nstations: {A: 1100001}\nleft: 0\nrows:\n";
    // Rows are given from top to bottom but y grows upwards, so the count runs down. Of two rows,
    // the first gets y = 1 and the last y = 0.
    int y = static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        region += fmt::format("  {}: \"{}\"\n", --y, row);
    }
    return pack::MapSource(pack::Yaml::Parse("size: [10, 8]", "map"), {pack::Yaml::Parse(region, "region")}).Entry();
}

MasterMapGridDataEntry MapTest::Japan() {
    MasterMapGridDataEntry entry;
    FromValue(FindAsset<DataAsset>("map_sample")->Content(), entry);
    return entry;
}

// The route data must be created before Initialize, which takes the entry by move. Initialization
// runs over several frames, so the host is stepped up to 100 times. A failed assertion only leaves
// this method, and the calling test goes on.
void MapTest::Build(MasterMapGridDataEntry entry) {
    MyBoard().CreateNewRouteData(entry);
    map->Initialize(std::move(entry), "");
    for (int frame = 0; frame < 100 && !map->IsInitialized(); ++frame) {
        host.Step();
    }
    ASSERT_TRUE(map->IsInitialized());
}

void MapTest::Wait(float seconds) {
    // A second counts as 30 steps, so Wait(1.5f) makes 45.
    for (int frame = 0; frame < seconds * 30; ++frame) {
        host.Step();
    }
}

void MapTest::Look(const std::string& name, App::Vector2i cell, float viewSize) {
    const char* shots = std::getenv("PURREL_SHOTS");
    // Without the variable it returns before it touches the camera, so an ordinary run is not
    // affected by the views.
    if (!shots) return;
    const Ref<Camera> camera = stage->GetInChildren<Camera>();
    camera->orthographicSize = viewSize;
    camera->GetObject().SetLocalPosition({map->GetWorldPosition(cell.x, cell.y), -1000});
    host.SaveScreenshot(std::filesystem::path(shots) / (name + ".png"));
}

TEST_F(MapTest, PositionsAndCellsConvertBothWays) {
    Build(Drawn({"+++", "+++"}));
    // The map is 10 by 8, so cell (5, 4) is the world's origin. One cell along x moves 1.2 right
    // and 0.75 down.
    EXPECT_EQ(map->GetWorldPosition(5, 4), Vec2(0, 0));
    EXPECT_EQ(map->GetWorldPosition(6, 4), Vec2(1.2f, -0.75f));
    // Corner 1 lies a quarter of a cell towards smaller x: 1.2 / 4 = 0.3 and 0.75 / 4 = 0.1875.
    // Such points stay inside their cell, so each must convert back to it.
    EXPECT_EQ(map->GetWorldPosition(5, 4, 1), Vec2(-0.3f, 0.1875f));
    for (const App::Vector2i cell : {App::Vector2i{0, 0}, {9, 2}, {3, 7}}) {
        for (int corner = 0; corner <= 4; ++corner) {
            const Vec2 point = map->GetWorldPosition(cell.x, cell.y, corner);
            EXPECT_EQ(map->GetGridPosition(point.x, point.y), cell);
        }
    }
    EXPECT_NE(map->GetGrid(0, 1), nullptr);
    // With a width of 10, counting row by row gives 10 for both cells, so x has to be checked
    // against the width.
    EXPECT_EQ(map->GetGrid(10, 0), nullptr) << "it would have the key of (0, 1)";
}

// Plain road costs no step, so a walk could circle such a loop for ever. Initialize is called
// directly because Build demands that it succeeds.
TEST_F(MapTest, ALoopOfPlainRoadIsRejected) {
    map->Initialize(Drawn({"===", "= =", "===+"}), "");
    Wait(1);
    EXPECT_TRUE(map->IsRejected());
    EXPECT_FALSE(map->IsInitialized());
}

TEST_F(MapTest, LandIsFreeBlockedOrAnAdvertSpot) {
    MyBoard().AddFieldDevelopment(App::ToMapId({2, 0}));
    const auto advert = MyBoard().AddAdStatus(7, true, 0, 0, 0);
    Build(Drawn({"3##VVt"}));
    std::vector<int> states;
    for (int x = 0; x < 6; ++x) {
        states.push_back(map->GetDecoMapping(x, 0)->state);
    }
    // The two '#' cells differ because (2, 0) was recorded as developed before the build. The
    // single advert takes the first V at x = 3, which becomes -3, while the second V stays 0 like
    // free land.
    EXPECT_THAT(states, testing::ElementsAre(0, -2, 0, -3, 0, -1));
    EXPECT_EQ(map->GetDecoMapping(0, 0)->price, 4);
    EXPECT_EQ(advert->MapId, 3000);
}

TEST_F(MapTest, AUsedPanelStaysWhiteUntilItsRecordIsCleared) {
    Build(Drawn({"**"}));
    const GridPanel& used = *map->GetGrid(1, 0);
    const GridPanel& fresh = *map->GetGrid(0, 0);
    // The record of the finished event, not the current colour, is what protects the panel from
    // the map-wide changes below.
    MyBoard().SetEventEndToRouteData(used.Data()->routeId);
    map->ChangeGrid(1, 0, GridType::Magenta);
    map->SetManyPetitGrid(GridType::Red);
    EXPECT_EQ(used.childButton->gridType(), GridType::Magenta);
    EXPECT_EQ(fresh.childButton->gridType(), GridType::Red);

    map->ResetAllGrid();
    EXPECT_EQ(used.childButton->gridType(), GridType::Magenta);
    EXPECT_EQ(fresh.childButton->gridType(), GridType::Petit);
    // Clearing the records alone repaints nothing, so a second reset follows to bring the panel
    // back to Petit.
    MyBoard().ResetAllEventEnd();
    map->ResetAllGrid();
    EXPECT_EQ(used.childButton->gridType(), GridType::Petit);
}

TEST_F(MapTest, AChosenPanelKeepsItsMarkAfterTheRingsHaveGone) {
    Build(Drawn({"A+-"}));
    Object& station = map->GetGrid(0, 0)->childButton->GetObject();
    Object& red = map->GetGrid(2, 0)->childButton->GetObject();
    EXPECT_FALSE(red.Get<BoxCollider2D>()->IsEnabled());
    // From the middle cell one step reaches both neighbours. A DEFAULT search also reserves the
    // panels it finds, which turns on the red panel's collider.
    map->CheckRouteData(1, 0, 1, GridPanel::ReserveTypes::DEFAULT);
    map->CheckRouteData(1, 0, 1, GridPanel::ReserveTypes::DEFAULT);
    EXPECT_EQ(red.ChildCount(), 2);
    EXPECT_TRUE(red.Get<BoxCollider2D>()->IsEnabled());

    // The mark is set before the reservation is released, and one child must outlive that release
    // until UnMark. The station's collider, unlike the red panel's at the start, is checked to be
    // on without a reservation.
    map->GetGrid(2, 0)->Mark();
    map->GetGrid(2, 0)->Reserve(false);
    map->GetGrid(0, 0)->Reserve(false);
    Wait(1);
    EXPECT_FALSE(station.FindChild("GridReaction"));
    EXPECT_TRUE(station.Get<BoxCollider2D>()->IsEnabled());
    EXPECT_EQ(red.ChildCount(), 1);
    map->GetGrid(2, 0)->UnMark();
    Wait(1);
    EXPECT_EQ(red.ChildCount(), 0);
}

TEST_F(MapTest, ABalloonSettlesAndGoesEvenWhenItIsHidden) {
    constexpr int Sapporo = 1100001;
    Build(Drawn({"A+"}));
    // The second pass hides the balloon after it has settled, so its removal has to finish while
    // it is not shown.
    for (const bool isShown : {true, false}) {
        map->SetDistination(Sapporo, false);
        EXPECT_FALSE(map->IsIdleDistination(Sapporo));
        Wait(1);
        EXPECT_TRUE(map->IsIdleDistination(Sapporo));
        map->DistinationsVisible(isShown);
        Wait(1);
        map->RemoveDistination(Sapporo);
        // Removal takes some frames, and until it is done the balloon still counts as a
        // destination.
        EXPECT_TRUE(map->IsDistination(Sapporo));
        Wait(1);
        EXPECT_FALSE(map->IsDistination(Sapporo));
    }
}

TEST_F(MapTest, ABarrierStopsWalksAndIsStored) {
    Build(Drawn({"*+*++"}));
    const auto canPass = [this] {
        // In this single row a walk of 3 from (0, 0) must cross (2, 0) to end on (3, 0), so a
        // barrier there leaves no route at all.
        return !map->CheckRouteData(0, 0, 3, GridPanel::ReserveTypes::NPC)->RouteList.empty();
    };
    map->SetRoadClosedGrid(0, 0, 2);
    Wait(2);
    EXPECT_EQ(MyBoard().RoadClosed, (std::vector<App::Vector2i>{{2, 0}}));
    EXPECT_FALSE(canPass());
    map->ResetRoadClosedGrid();
    EXPECT_TRUE(canPass());
    EXPECT_TRUE(MyBoard().RoadClosed.empty());
}

// The first half takes views of the map with balloons, an advert and a barrier. The second opens
// one region after another and checks the clouds and how far walks can go.
TEST_F(MapTest, JapanOpensRegionByRegionBehindClouds) {
    MyBoard().Distinations = {1100001, 1100003, 1100005};
    MyBoard().AddAdStatus(1, true, 0, 0, 0);
    InstantiateTemplate("Map_Terrain0", stage)->Get<Drawable>()->sortingOrder = -100;
    Build(Japan());
    map->SetDistination(1100007, true);
    map->SetRoadClosedGrid(107, 128, 1);
    map->CheckRouteData(107, 130, 2, GridPanel::ReserveTypes::DEFAULT);
    Wait(2);
    Look("MapClose", {107, 130}, 5);
    Look("MapStrait", {112, 120}, 11);
    Look("MapWhole", {102, 77}, 64);
    map->ModeChange(GameSceneController::GamePhase::Deco);
    Look("MapLayoutGrid", {107, 130}, 7);
    map->ModeChange(GameSceneController::GamePhase::Sugoroku);
    // The barrier is lifted here so that it cannot block the walks that are searched below.
    map->ResetRoadClosedGrid();

    for (int level = 0; level < 8; ++level) {
        const auto lastOpen = static_cast<Region>(level + 1);
        MyBoard().AreaOpenLvSet(level);
        map->BorderLineUpdate();
        Wait(1.5f);
        const auto clouds = map->SearchAllBorderGrids();
        EXPECT_EQ(clouds.empty(), lastOpen == Region::Kyusyu);
        // The level has not changed, so this second update must leave the same set of clouds.
        map->BorderLineUpdate();
        Wait(1.5f);
        EXPECT_EQ(map->SearchAllBorderGrids(), clouds) << "a border keeps its cloud";

        for (const GridPanel* station : map->SearchAllStationGrids()) {
            // Only stations of the region opened last are tried. Their 30 steps may lead back into
            // earlier regions but must not end in one that is still closed.
            if (station->Data()->Region != lastOpen) continue;
            const auto reach =
                map->CheckRouteData(station->Cell().x, station->Cell().y, 30, GridPanel::ReserveTypes::NPC);
            EXPECT_FALSE(reach->RouteList.empty());
            for (const Grid::GridTargetRouteData& target : reach->RouteList) {
                EXPECT_LE(target.TailGridPanel->Data()->Region, lastOpen);
            }
        }
    }
    Look("MapMiddle", {128, 78}, 20);
}
