#include "server/player/Neighbours.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class FriendsTest : public ServerTest {
protected:
    /// The id of a simulated player, as the calls send it.
    std::string Neighbour(size_t index) {
        std::string id;
        Edit([&](Player& player) { id = std::to_string(SimulatedPlayers(player.game).at(index)); });
        return id;
    }

    Json About(const std::string& id) { return {{"friend_user_id", id}}; }

    std::vector<std::string> Tab(const char* tab) {
        std::vector<std::string> ids;
        const Json list = Post("friend/list", {{"tab", 0}});
        for (const Json& row : list[tab])
            ids.push_back(row["user_id"]);
        return ids;
    }

    void Befriend(const std::string& id) {
        Edit([&](Player& player) { BefriendBoth(player, *player.game.FindPlayer(std::stoi(id))); });
    }
};

TEST_F(FriendsTest, ANewcomerHasTwoRequestsWhichTheBadgeCounts) {
    EXPECT_EQ(Tab("Requests").size(), 2u);
    EXPECT_EQ(Post("board/gamedata")["Batch"]["friend"], 2);
}

TEST_F(FriendsTest, ARequestIsAcceptedBySimulatedPlayersAfterAWhile) {
    const std::string other = Neighbour(10);
    EXPECT_EQ(StatusOf("friend/request", About(other)), 0);
    EXPECT_EQ(StatusOf("friend/request", About(other)), Status::NotAllowed);
    EXPECT_EQ(Tab("Sends"), std::vector{other});
    EXPECT_EQ(Post("friend/profile", About(other))["FriendStatus"], 3);

    Wait(10 * Minute);
    EXPECT_TRUE(Tab("Sends").empty());
    EXPECT_EQ(Tab("Friends"), std::vector{other});
}

TEST_F(FriendsTest, RefusalsCarryTheirOwnCodes) {
    std::string me;
    Edit([&](Player& player) { me = std::to_string(player.id); });
    EXPECT_EQ(StatusOf("friend/request", About(me)), 1040);
    EXPECT_EQ(StatusOf("friend/request/accept", About(Neighbour(10))), 2000);
    EXPECT_EQ(StatusOf("friend/search", About("000000000")), 1040);
    EXPECT_EQ(Post("friend/search",
                   About(Post("friend/profile",
                              About(Neighbour(10)))["User_info"][0]["display_id"]))["User_info"][0]["user_id"],
              Neighbour(10));
}

TEST_F(FriendsTest, AWishIsCountedAnsweredAndPaysInDice) {
    const std::string other = Neighbour(10);
    Befriend(other);
    const Json asked = Post("friend/wish/request", About(other));
    EXPECT_EQ(asked["ButtonStatus"], 2);
    EXPECT_EQ(asked["RestSend"], Friendships::WishesPerDay - 1);
    EXPECT_EQ(StatusOf("friend/wish/get/dice", About(other)), Status::NotAllowed);

    Wait(10 * Minute);
    const Json list = Post("friend/list", {{"tab", 0}});
    EXPECT_EQ(list["Friends"][0]["wish"], 3);
    EXPECT_EQ(list["TodaySend"], 1);
    const Json dice = Post("friend/wish/get/dice", About(other));
    EXPECT_EQ(dice["User_info"]["movable_count_remain"], 25);
    EXPECT_EQ(dice["ButtonStatus"], 1);
}

TEST_F(FriendsTest, AnsweringAFriendsWishPaysTheAnswerer) {
    const std::string other = Neighbour(10);
    Befriend(other);
    Edit([&](Player& player) { player.State<Friendships>().wishes[std::stoi(other)] = {WishState::FriendAsks}; });
    const Json answer = Post("friend/wish/accept", About(other));
    EXPECT_EQ(answer["Reward"].size(), 1u);
    EXPECT_TRUE(answer["Present"].empty());
    EXPECT_EQ(StatusOf("friend/wish/accept", About(other)), Status::NotAllowed);
}

TEST_F(FriendsTest, AGoodIsOncePerDayAndOnlyForFriends) {
    const std::string other = Neighbour(10);
    EXPECT_EQ(StatusOf("friend/good", About(other)), Status::NotAllowed);
    Befriend(other);
    EXPECT_EQ(Post("friend/good", About(other))["Friend_point"], 10);
    EXPECT_EQ(StatusOf("friend/good", About(other)), Status::NotAllowed);
    EXPECT_EQ(Post("friend/profile", About(other))["good_count"], 1);
}

TEST_F(FriendsTest, NamesAndMessagesAreCheckedAndStored) {
    EXPECT_EQ(StatusOf("user/name/change", {{"user_name", "とてもながいなまえのたびびとさん"}}), 3002);
    EXPECT_EQ(StatusOf("user/name/change", {{"user_name", "はなこ"}}), 0);
    EXPECT_EQ(StatusOf("user/mutter/change", {{"mutter", ""}}), 0);
    EXPECT_EQ(StatusOf("user/mutter/change", {{"mutter", std::string(37, 'a')}}), 3003);
    std::string me;
    Edit([&](Player& player) { me = std::to_string(player.id); });
    EXPECT_EQ(Post("friend/profile", About(me))["User_info"][0]["user_name"], "はなこ");
}

} // namespace
} // namespace server
