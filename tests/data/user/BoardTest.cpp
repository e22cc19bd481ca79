/*
 * Exercises the board's user data: the destinations on offer, the cells with events, the timed
 * event with several goal cities, and the friends on the board. The fixture swaps in a small city
 * table, so that the free cities can be counted by hand and a random draw often has one possible
 * result. The event test also moves the clock, and there the order of updates and time steps
 * decides the outcome.
 */
#include "tests/data/user/UserDataTest.h"

#include "app/tutorial/TutorialManager.h"
#include "data/master/map/MasterMapGridDataEntry.h"
#include "data/wire/NpcList.h"

using namespace MasterData;
using AreaDefs::Region;

namespace {

TodaySchedule EventAt(const std::vector<std::string>& cities, std::string endTime = "13:00:00") {
    TodaySchedule event{.end_time = std::move(endTime)};
    // Cities travel as strings, which lets a test pass one that is no number.
    for (const std::string& city : cities) {
        event.goal_city.push_back({city});
    }
    return event;
}

/// Cities 1 to 5 lie in the first region, and 11 to 15 in the second, which begins with 12 and 14.
class Board : public UserDataTest {
protected:
    Board() {
        std::vector<MasterCityData> cities;
        for (int id = 1; id <= 5; ++id) {
            cities.push_back({.Id = id, .RegionId = Region::Hokkaido});
            cities.push_back({.Id = 10 + id, .RegionId = Region::Tohoku, .InitDist = id % 2 == 0});
        }
        SetTable("city", cities);
    }

    UserBoardData& board = MyBoard();
};

} // namespace

TEST_F(Board, AReachedDestinationIsRenewedWithAFreeCityOfItsRegion) {
    // Destinations are drawn for opened regions, so the level comes first.
    board.AreaOpenLvSet(1);
    board.UpdateMultiDistination(EventAt({"4"}), false);
    // With 1, 2 and 3 listed and 4 taken by the event, 5 is the one free city. Twenty rounds keep
    // a draw that forgot the event from passing by luck.
    for (int attempt = 0; attempt < 20; ++attempt) {
        board.Distinations = {1, 2, 3};
        EXPECT_EQ(board.RenewDistination(2), 5);
    }
    // City 2 has just been replaced, so there is nothing to renew: the answer is -1 and the list
    // stays as it is, with 5 in the old place of 2.
    EXPECT_EQ(board.RenewDistination(2), -1);
    EXPECT_EQ(board.Distinations, (Ids{1, 5, 3}));

    // Now no city of the region is free, and the reached one is handed out again.
    board.Distinations = {1, 2, 3, 5};
    EXPECT_EQ(board.RenewDistination(2), 2);
}

TEST_F(Board, TheTutorialsSecondDestinationFollowsItsFirstOnlyWhileItIsFree) {
    constexpr int FirstCity = 1100001;
    constexpr int SecondCity = 1100007;
    SetTable("city", std::vector<MasterCityData>{{.Id = FirstCity, .RegionId = Region::Hokkaido},
                                                 {.Id = 1100002, .RegionId = Region::Hokkaido},
                                                 {.Id = SecondCity, .RegionId = Region::Hokkaido}});
    Object::Create("Tutorial")->Add<TutorialManager>();
    board.AreaOpenLvSet(1);
    // The rule for the second city holds in this early stretch of the tutorial, so the test has to
    // start inside it.
    ASSERT_LT(TutorialManager::Instance()->NowPrevTutorialNumber(), 1000);

    board.Distinations = {FirstCity};
    EXPECT_EQ(board.RenewDistination(FirstCity), SecondCity);
    board.Distinations = {FirstCity, SecondCity};
    // The second city is already listed, so the ordinary draw takes over and finds 1100002 as the
    // one city left.
    EXPECT_EQ(board.RenewDistination(FirstCity), 1100002);
    EXPECT_EQ(board.Distinations, (Ids{1100002, SecondCity}));
}

TEST_F(Board, OpenRegionsAreToppedUpWithoutRepeatingACity) {
    EXPECT_TRUE(board.AreaOpenLvSet(1));
    EXPECT_FALSE(board.AreaOpenLvSet(1));
    // The unknown 999 is dropped, the rest are grouped by region, and the second region is filled
    // up to three: first with 12, its remaining starting city, then with one drawn from 11, 13 and
    // 15.
    board.Distinations = {14, 3, 999, 2, 1};
    const Ids added = board.AreaAddDistination();

    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(board.Distinations, (Ids{3, 2, 1, 14, 12, added[1]}));
    EXPECT_TRUE((std::set{11, 13, 15}).contains(added[1]));

    // Only the cities of the named region give way; the 0 is kept as given.
    board.ReplaceDistinations(Region::Tohoku, {11, 0});
    EXPECT_EQ(board.Distinations, (Ids{3, 2, 1, 11, 0}));
    EXPECT_FALSE(board.IsAreaOpened(Region::All));
    board.AreaOpenLvSet(7);
    EXPECT_TRUE(board.IsAreaOpened(Region::All));
}

TEST_F(Board, EventCellsStartFromTheLoadedState) {
    MasterMapGridDataEntry map{
        .NumEvent = 2, .RouteDatas = {{GridType::Station, 1, 1}, {GridType::Ads, 1, 2}, {GridType::Blue, 1, 3}}};
    for (MasterMapGridData& cell : map.RouteDatas) {
        cell.routeId = cell.pos.y;
        cell.eventParamId = 5;
    }
    // The rank of city 5 becomes the level of the station alone, although all three cells carry
    // parameter 5. The mark 1003 belongs to the cell at (1, 3), which therefore starts as ended.
    // The Ads cell gets no entry.
    board.StartCityRank[5] = 4;
    board.StartEventEnd = {1003};
    board.CreateNewRouteData(map);
    EXPECT_EQ(ToJson(board.RouteDatas),
              R"([{"RouteId":1,"eventEnd":false,"Level":4},{"RouteId":3,"eventEnd":true,"Level":1}])");
}

TEST_F(Board, AnEventKeepsItsArrivalsUntilAnHourAfterItsEnd) {
    board.UpdateMultiDistination(EventAt({"1", "x", "3", "4"}), false);
    // There are three places: the unreadable "x" holds its own as 0, and the fourth city is cut
    // off.
    EXPECT_EQ(board.CheckAndOpenMultiDistination(), (Ids{1, 0, 3}));
    board.GetMultiDistinationCityData(3)->PlayerArrived();

    // The end is 13:00:00 and the hour of grace runs out at 14:00:00, two hours from the start of
    // the test. One second earlier the new event is still turned away.
    Pass(2 * 3600 - 1);
    board.UpdateMultiDistination(EventAt({"5"}, "never"), false);
    EXPECT_FALSE(board.IsNowPlayableMultiDistination());
    // The arrived city 3 agrees, and that is enough although 9 stands where 1 was.
    EXPECT_TRUE(board.IsGoalCityCorrect(EventAt({"9", "x", "3"}).goal_city));

    Pass(1);
    board.UpdateMultiDistination(EventAt({"5"}, "never"), false);
    EXPECT_TRUE(board.IsMultiDistinationCity(5));
    // An end time that cannot be read does not count as a wrong one.
    EXPECT_TRUE(board.IsGoalTimeCorrect());

    board.UpdateMultiDistination({}, false);
    // The closed cities come back padded with 0 to three places.
    EXPECT_EQ(board.CheckAndCloseMultiDistination(), (Ids{5, 0, 0}));
}

TEST_F(Board, PlayersComeAndGoAndTheOthersKeepTheirSerials) {
    board.SetupInitialFriendDataFromAPI({{"a"}, {"b"}});
    // The repeated "c" counts as one newcomer, and "a", no longer named, as the one leaver.
    board.UpdateFriendDataFromAPI({{"b", 7008}, {"c"}, {"c"}});
    const auto newcomers = board.CheckAddFriendData();
    const auto leavers = board.CheckRemoveFriendData();
    ASSERT_EQ(newcomers.size(), 1u);
    ASSERT_EQ(leavers.size(), 1u);
    // The leaver goes first, which frees serial 0 for "c"; "b" keeps serial 1.
    EXPECT_TRUE(board.RemoveFriendDataFromAPI(leavers[0]));
    EXPECT_TRUE(board.AddFriendDataFromAPI(newcomers[0]));
    EXPECT_EQ(board.SearchFriendDataFromSerial(0)->UserId, "c");
    // A position is packed as x * 1000 + y, so 7008 is (7, 8).
    EXPECT_EQ(board.SearchFriendDataFromSerial(1)->Position, (App::Vector2i{7, 8}));

    board.ClearFriendDatasAll();
    board.UpdateFriendDataFromAPI({{"d"}});
    EXPECT_EQ(board.CheckAddFriendData().size(), 1u);

    // The first load does not fold repeated names, so 25 entries fill the board to its limit of 20
    // and the next friend is refused.
    board.SetupInitialFriendDataFromAPI(std::vector<NpcList>(25, {"e"}));
    EXPECT_EQ(board.NumNowFriend(), 20);
    EXPECT_FALSE(board.AddFriendDataFromAPI(newcomers[0]));
}
