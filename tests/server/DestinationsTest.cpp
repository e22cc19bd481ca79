/*
 * Covers the player's list of destination cities, which can be extended by a station or changed by
 * exchanging some cities for others. The list keeps its order, so the tests compare it whole, and
 * a refused request must leave it as it was.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int Sapporo = 1100001;
constexpr int Hakodate = 1100002;
constexpr int HakodateCell = MapId(109, 121);
constexpr int Asahikawa = 1100003;
/// Aomori is in Tohoku, which a new player has not opened.
constexpr int Aomori = 1100009;
constexpr int AomoriCell = MapId(117, 115);

class DestinationsTest : public ServerTest {
protected:
    std::vector<int> Destinations() {
        std::vector<int> cities;
        Edit([&cities](Player& player) { cities = player.State<Board>().destinations; });
        return cities;
    }
};

TEST_F(DestinationsTest, AStationOfAnOpenRegionIsAddedOnce) {
    Post("goalcity/set", {{"map_id", HakodateCell}});
    // The repeated request adds nothing: the city stands once, at the end of the list.
    Post("goalcity/set", {{"map_id", HakodateCell}});
    EXPECT_EQ(Destinations(), std::vector({Sapporo, Asahikawa, 1100005, Hakodate}));

    EXPECT_EQ(StatusOf("goalcity/set", {{"map_id", MapId(107, 128)}}), Status::NotAllowed) << "No station.";
    EXPECT_EQ(StatusOf("goalcity/set", {{"map_id", MapId(1, 1)}}), Status::NotAllowed) << "No cell.";
    EXPECT_EQ(StatusOf("goalcity/set", {{"map_id", AomoriCell}}), Status::NotAllowed) << "A closed region.";
}

TEST_F(DestinationsTest, AnExchangeKeepsEachPlaceAndRefusesWhatItCannotDoWhole) {
    // The new city takes the place of the removed one, in the middle, and is not appended.
    Post("goalcity/shuffle", {{"remove_list", {Asahikawa}}, {"new_goal_list", {Hakodate}}});
    EXPECT_EQ(Destinations(), std::vector({Sapporo, Hakodate, 1100005}));

    // In turn: a city to remove that the exchange above already took out, a new city that is
    // already a destination, one in a closed region, and two cities given for one.
    const std::vector<Json> refused = {
        {{"remove_list", {Asahikawa}}, {"new_goal_list", {1100004}}},
        {{"remove_list", {Sapporo}}, {"new_goal_list", {Hakodate}}},
        {{"remove_list", {Sapporo}}, {"new_goal_list", {Aomori}}},
        {{"remove_list", {Sapporo, Hakodate}}, {"new_goal_list", {1100004}}},
    };
    for (const Json& exchange : refused) {
        EXPECT_EQ(StatusOf("goalcity/shuffle", exchange), Status::NotAllowed) << exchange.dump();
    }
    EXPECT_EQ(Destinations(), std::vector({Sapporo, Hakodate, 1100005}));
}

} // namespace
} // namespace server
