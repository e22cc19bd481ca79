/*
 * Drives the server's friend calls as a client would, by posting requests and reading the answers,
 * and checks relations, requests, wishes, praise, tallies and stored names. Edit reaches into the
 * stored player, either to set up a state that would take several calls or to check what no answer
 * shows. Wait moves time on, which simulated players need before they answer. Relations have two
 * sides, so some tests enter a second real account and read the same relation from both ends. The
 * last tests send calls again under one action key, to tell repeated answers from repeated work.
 */
#include "server/player/Decorations.h"
#include "server/player/FriendBonus.h"
#include "server/player/LoginBonuses.h"
#include "server/player/Neighbours.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class FriendsTest : public ServerTest {
protected:
    /// The id of a simulated player, as the calls send it.
    std::string Neighbour(size_t index) {
        std::string id;
        // The id leaves through a captured local, because the player is only at hand inside the
        // callback. Ids are numbers on the server but strings in the calls.
        Edit([&](Player& player) { id = std::to_string(SimulatedPlayers(player.game).at(index)); });
        return id;
    }

    Json About(const std::string& id) { return {{"friend_user_id", id}}; }

    // Returns the user ids in one named list of the friend/list answer, in the order the server
    // gives them. The request sends tab 0 whichever list is wanted, since one answer carries
    // Friends, Requests and Sends together.
    std::vector<std::string> Tab(const char* tab) {
        std::vector<std::string> ids;
        const Json list = Post("friend/list", {{"tab", 0}});
        for (const Json& row : list[tab])
            ids.push_back(row["user_id"]);
        return ids;
    }

    // Writes the friendship straight into both players, skipping the request, the wait and the
    // acceptance. The id must belong to a player the game can find, as the result is dereferenced
    // unchecked.
    void Befriend(const std::string& id) {
        Edit([&](Player& player) { BefriendBoth(player, *player.game.FindPlayer(std::stoi(id))); });
    }
};

// A visitor finds a map that has been played for a week: many decorations of many kinds, none on another.
TEST_F(FriendsTest, EverySimulatedPlayersMapIsDecorated) {
    for (size_t index = 0; index < 30; ++index) {
        const Json decorations = Post("friend/map", About(Neighbour(index)))["DecoList"];
        EXPECT_GE(decorations.size(), 12u) << index;
        std::set<int> kinds;
        std::set<int> covered;
        // Counts every cell of every decoration, while the set keeps each cell once, so the two
        // agree only when nothing overlaps. Two decorations of four cells that share one would
        // give 8 footprints but 7 covered cells.
        size_t footprints = 0;
        Edit([&](Player& player) {
            for (const Json& decoration : decorations) {
                kinds.insert(decoration["decoparts_id"].get<int>());
                // The answer sends the mirrored state as a number, and Footprint takes it as a
                // bool. The footprint is worked out from the game's own data, which is why this
                // loop runs inside Edit.
                for (const int cell : Footprint(player.game, decoration["decoparts_id"], decoration["position_x"],
                                                decoration["position_y"], decoration["reversal"] == 1)) {
                    covered.insert(cell);
                    ++footprints;
                }
            }
        });
        EXPECT_GE(kinds.size(), 6u) << index;
        EXPECT_EQ(covered.size(), footprints) << "decorations overlap on the map of neighbour " << index;
    }
}

TEST_F(FriendsTest, ANewcomerHasTwoRequestsWhichTheBadgeCounts) {
    EXPECT_EQ(Tab("Requests").size(), 2u);
    EXPECT_EQ(Post("board/gamedata")["Batch"]["friend"], 2);
}

TEST_F(FriendsTest, ARequestIsAcceptedBySimulatedPlayersAfterAWhile) {
    const std::string other = Neighbour(10);
    EXPECT_EQ(StatusOf("friend/request", About(other)), 0);
    // The first request is still pending, so a second one to the same player is refused and leaves
    // a single entry in Sends.
    EXPECT_EQ(StatusOf("friend/request", About(other)), Status::NotAllowed);
    EXPECT_EQ(Tab("Sends"), std::vector{other});
    // The asker sees 3 while his request waits; the player who was asked sees 2, as the test with
    // two real players shows.
    EXPECT_EQ(Post("friend/profile", About(other))["FriendStatus"], 3);

    // Nothing is posted to accept the request: after ten minutes the simulated player has done so,
    // and the id has moved from Sends to Friends.
    Wait(10 * Minute);
    EXPECT_TRUE(Tab("Sends").empty());
    EXPECT_EQ(Tab("Friends"), std::vector{other});
}

TEST_F(FriendsTest, RefusalsCarryTheirOwnCodes) {
    std::string me;
    Edit([&](Player& player) { me = std::to_string(player.id); });
    // Asking oneself and searching for an id nobody has share the code 1040, while accepting a
    // request that was never made gives 2000.
    EXPECT_EQ(StatusOf("friend/request", About(me)), 1040);
    EXPECT_EQ(StatusOf("friend/request/accept", About(Neighbour(10))), 2000);
    EXPECT_EQ(StatusOf("friend/search", About("000000000")), 1040);
    // Goes round in a circle: the profile yields the display id, the search takes that in the
    // friend_user_id field, and the user id found must be the one started from.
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
    // The dice cannot be fetched while the wish is unanswered, so the same call is refused here
    // and succeeds after the wait.
    EXPECT_EQ(StatusOf("friend/wish/get/dice", About(other)), Status::NotAllowed);

    Wait(10 * Minute);
    const Json list = Post("friend/list", {{"tab", 0}});
    // The asker's row shows 3 once the friend has answered, which is what lets the dice be
    // fetched. Fetching them brings the button back from 2 to 1.
    EXPECT_EQ(list["Friends"][0]["wish"], 3);
    EXPECT_EQ(list["TodaySend"], 1);
    const Json dice = Post("friend/wish/get/dice", About(other));
    EXPECT_EQ(dice["User_info"]["movable_count_remain"], 25);
    EXPECT_EQ(dice["ButtonStatus"], 1);
}

TEST_F(FriendsTest, AnsweringAFriendsWishPaysTheAnswerer) {
    const std::string other = Neighbour(10);
    Befriend(other);
    // Sets only the player's own side of the wish, as if the friend had asked, because a simulated
    // friend cannot be made to ask through a call.
    Edit([&](Player& player) { player.State<Friendships>().wishes[std::stoi(other)] = {WishState::FriendAsks}; });
    const Json answer = Post("friend/wish/accept", About(other));
    EXPECT_EQ(answer["Reward"].size(), 1u);
    EXPECT_TRUE(answer["Present"].empty());
    // Answering used the wish up, so a second answer finds nothing to accept and cannot pay again.
    EXPECT_EQ(StatusOf("friend/wish/accept", About(other)), Status::NotAllowed);
}

TEST_F(FriendsTest, AGoodIsOncePerDayAndOnlyForFriends) {
    const std::string other = Neighbour(10);
    // Tried before the friendship exists, so this refusal comes from not being friends; the later
    // one comes from the daily limit.
    EXPECT_EQ(StatusOf("friend/good", About(other)), Status::NotAllowed);
    Befriend(other);
    EXPECT_EQ(Post("friend/good", About(other))["Friend_point"], 10);
    EXPECT_EQ(StatusOf("friend/good", About(other)), Status::NotAllowed);
    // Still 1 after the refused second try, so a refusal adds nothing to the count.
    EXPECT_EQ(Post("friend/profile", About(other))["good_count"], 1);
}

// Both sides of every relation are kept, so two people on one server see each other's requests and wishes.
TEST_F(FriendsTest, TwoRealPlayersBefriendAndHelpEachOther) {
    const Json entry = {{"uiid", "second"}, {"user_name", "みけ"}, {"default_corde", PlainOutfit}, {"mode", 0}};
    const std::string second = Post("user/entry", entry)["User_info"]["user_id"];
    // Entering creates the account, but its password is taken from a login, and the second
    // player's calls must carry it.
    const std::string password = Post("user/login", {{"uiid", "second"}})["User_info"]["password"];
    // Sends a call in the second player's name by putting his uiid and password into the fields.
    // These are taken by value, so the caller's Json stays as it was.
    const auto asSecond = [&](const std::string& path, Json fields) {
        fields["uiid"] = "second";
        fields["password"] = password;
        return Post(path, std::move(fields));
    };
    std::string first;
    Edit([&](Player& player) { first = std::to_string(player.id); });

    EXPECT_EQ(StatusOf("friend/request", About(second)), 0);
    EXPECT_EQ(asSecond("friend/profile", About(first))["FriendStatus"], 2);
    EXPECT_EQ(asSecond("friend/request/accept", About(first))["Status"], 0);
    EXPECT_EQ(Tab("Friends"), std::vector{second});

    EXPECT_EQ(Post("friend/wish/request", About(second))["ButtonStatus"], 2);
    // One wish reads differently from each end: the friend who was asked sees 4, and after he
    // accepts, the asker sees 3.
    EXPECT_EQ(asSecond("friend/list", {{"tab", 0}})["Friends"][0]["wish"], 4);
    EXPECT_EQ(asSecond("friend/wish/accept", About(first))["Status"], 0);
    EXPECT_EQ(Post("friend/list", {{"tab", 0}})["Friends"][0]["wish"], 3);
}

// What one player does for another waits in the other's tally until his next daily friend bonus.
TEST_F(FriendsTest, AGoodAndAnEndedFriendshipReachTheOthersNextFriendBonus) {
    const Json entry = {{"uiid", "second"}, {"user_name", "みけ"}, {"default_corde", PlainOutfit}, {"mode", 0}};
    const int second = std::stoi(Post("user/entry", entry)["User_info"]["user_id"].get<std::string>());
    Edit([&](Player& player) { BefriendBoth(player, *player.game.FindPlayer(second)); });

    // The praise has to come before the removal, since friend/good is refused for anyone who is
    // not a friend.
    EXPECT_EQ(StatusOf("friend/good", About(std::to_string(second))), 0);
    EXPECT_EQ(StatusOf("friend/removal", About(std::to_string(second))), 0);
    Edit([&](Player& player) {
        // Reads the tally from the other player's state, where both the praise and the ended
        // friendship must have been noted.
        const FriendBonusTally& theirs = player.game.FindPlayer(second)->State<FriendBonusTally>();
        EXPECT_EQ(theirs.goodCount, 1);
        EXPECT_TRUE(theirs.friendRemoved);
        EXPECT_EQ(player.State<FriendBonusTally>().goodCount, 0) << "the praising player's own tally is untouched";
    });
}

TEST_F(FriendsTest, SimulatedFriendsCallOnThePlayerBeforeEachDailyFriendBonus) {
    for (size_t index = 0; index < 10; ++index)
        Befriend(Neighbour(index));
    Edit([](Player& player) {
        MarkLoginBonusesReceivedToday(player);
        // All bonuses are first marked as received, then sheet 0 alone is made due again, so the
        // call below pays out that one and the friend bonus with it.
        player.State<LoginBonusState>().sheets[0].lastDay = -1;
    });
    const Json bonus = Post("loginbonus/get", {{"login_bonus_id", 0}})["FriendBonus"];
    // Only the sum is checked, because friends may leave contacts, praise or both. The points
    // below come from the contacts alone.
    EXPECT_GT(bonus["contact_count"].get<int>() + bonus["good_count"].get<int>(), 0);
    EXPECT_EQ(bonus["friend_point"], bonus["contact_count"].get<int>() * FriendContactPoints);
    EXPECT_EQ(bonus["delete_flag"], 0);
    Edit([](Player& player) { EXPECT_EQ(player.State<FriendBonusTally>().contactCount, 0) << "paid out"; });
}

TEST_F(FriendsTest, NamesAndMessagesAreCheckedAndStored) {
    EXPECT_EQ(StatusOf("user/name/change", {{"user_name", "とてもながいなまえのたびびとさん"}}), 3002);
    EXPECT_EQ(StatusOf("user/name/change", {{"user_name", "はなこ"}}), 0);
    // An empty message is accepted, while one of 37 characters is refused with a code of its own,
    // different from the one for names.
    EXPECT_EQ(StatusOf("user/mutter/change", {{"mutter", ""}}), 0);
    EXPECT_EQ(StatusOf("user/mutter/change", {{"mutter", std::string(37, 'a')}}), 3003);
    std::string me;
    Edit([&](Player& player) { me = std::to_string(player.id); });
    EXPECT_EQ(Post("friend/profile", About(me))["User_info"][0]["user_name"], "はなこ");
}

} // namespace
} // namespace server

namespace server {
namespace {

// An answer lost on its way back makes the client send the call again with the same action key. Each call that changes
// what the server stores is then given its first answer, and is neither carried out nor refused a second time.
TEST_F(FriendsTest, ACallThatChangesWhatIsStoredIsCarriedOutOnceForEachKey) {
    // Both of the newcomer's requests are needed below, one to accept and one to refuse, since
    // each can be settled only once.
    const std::vector<std::string> requests = Tab("Requests");
    ASSERT_EQ(requests.size(), 2u);
    const std::string helper = Neighbour(11);
    Befriend(helper);
    Edit([&](Player& player) { player.State<Friendships>().wishes[std::stoi(helper)] = {WishState::FriendAsks}; });
    // Taken after the setup, so that only the calls below can move the counter.
    const int appliedBefore = m_Server.AppliedTwice();

    const std::pair<const char*, Json> calls[] = {
        {"friend/request", About(Neighbour(10))},
        {"friend/request/accept", About(requests[0])},
        {"friend/request/refusal", About(requests[1])},
        {"friend/wish/accept", About(helper)},
        {"friend/wish/request", About(helper)},
        {"friend/good", About(helper)},
        {"user/name/change", {{"user_name", "はなこ"}}},
        {"user/mutter/change", {{"mutter", "こんにちは"}}},
        {"gshop/birthday/set", {{"year", 2000}, {"month", 4}}},
        {"tutorial/end", Json::object()},
    };
    int key = 0;
    for (const auto& [path, fields] : calls) {
        // The table is const, so each call is copied before its key is added. Keys run from
        // action-1 to action-10, and a key is shared only by the two sendings of one call.
        Json keyed = fields;
        keyed["action_key"] = "action-" + std::to_string(++key);
        const Json first = Post(path, keyed);
        EXPECT_EQ(first["Status"], Status::Success) << path;
        // Compares the whole answer, not just the status. A friend/request carried out twice would
        // come back as NotAllowed and differ from the first.
        EXPECT_EQ(Post(path, keyed), first) << path << " was carried out again";
    }
    EXPECT_EQ(m_Server.AppliedTwice(), appliedBefore);

    EXPECT_EQ(StatusOf("friend/request", About(Neighbour(12))), Status::Success);
    EXPECT_EQ(m_Server.AppliedTwice(), appliedBefore + 1) << "a change without a key is counted";
    EXPECT_EQ(StatusOf("gshop/recommend/list"), Status::Success);
    EXPECT_EQ(m_Server.AppliedTwice(), appliedBefore + 1) << "a look changes nothing";
    // The requests to neighbours 10 and 12 are still pending, as no time has passed, so they do
    // not count as friends.
    EXPECT_EQ(Tab("Friends").size(), 2u) << "the request accepted and the helper";
}

// A login hands out a new password, which the server keeps only hashed, so its answer is not kept for its key.
TEST_F(FriendsTest, ALoginIsCarriedOutAgainForItsKey) {
    const Json login = {{"action_key", "login"}};
    const Json first = Post("user/login", login)["User_info"]["password"];
    const Json second = Post("user/login", login)["User_info"]["password"];
    EXPECT_NE(first, second);
    // Shows that the second login really took effect: its password opens the account and the first
    // one no longer does.
    EXPECT_EQ(StatusOf("board/gamedata", {{"password", second}}), Status::Success);
    EXPECT_EQ(StatusOf("board/gamedata", {{"password", first}}), Status::NotLoggedIn);
}

} // namespace
} // namespace server
