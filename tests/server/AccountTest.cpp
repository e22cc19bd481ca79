/*
 * Exercises the account calls of the test server: registering, logging in, names, moving an
 * account to another device, and maintenance. Post gives the answer itself and StatusOf its
 * status, where 0 is success. A login replaces the account's password, so the order of logins and
 * calls matters. Two routes defined here spend from the caller's wallet, to show that a refused
 * call leaves nothing behind.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using ServerAccounts = ServerTest;

// The coin is taken before the gems are read, so a call that fails on the gems has already changed
// the player and must be undone as a whole.
Json SpendCoinThenGems(Call& call) {
    Spend(call.Caller(), {RewardType::Coin, 0, 1});
    Spend(call.Caller(), {RewardType::Diamond, 0, call.Int("gems")});
    return {};
}

const Route spendRoute("test/spend", SpendCoinThenGems);
// Shares the handler of test/spend, so the access level alone accounts for its refusal.
const Route debugRoute("test/debug", SpendCoinThenGems, Access::Development);

TEST_F(ServerAccounts, RegisteringTwiceGivesOneAccountOnTheStartingBoard) {
    const Json entry = {{"uiid", "new"}, {"user_name", "みけ"}, {"default_corde", PlainOutfit}, {"mode", 0}};
    const Json first = Post("user/entry", entry).at("User_info");
    EXPECT_EQ(Post("user/entry", entry).at("User_info"), first);
    EXPECT_FALSE(first.contains("password"));
    EXPECT_NE(first.at("display_id"), LogIn()["User_info"]["display_id"]);

    const Json password = Post("user/login", {{"uiid", "new"}})["User_info"]["password"];
    Json board = Post("board/gamedata", {{"uiid", "new"}, {"password", password}});
    EXPECT_EQ(board["User_info"]["user_name"], "みけ");
    EXPECT_EQ(board["UserMapId"], 107128);
    EXPECT_EQ(board["GoalCityList"], Json({1100001, 1100003, 1100005}));
}

TEST_F(ServerAccounts, OnlyThePasswordOfTheLastLoginCounts) {
    const Json stale = LogIn()["User_info"]["password"];
    // Issues a new password, which makes the one kept above stale.
    LogIn();
    EXPECT_EQ(StatusOf("board/gamedata"), 0);
    EXPECT_EQ(StatusOf("board/gamedata", {{"password", stale}}), 8000);
    EXPECT_EQ(StatusOf("board/gamedata", {{"password", ""}}), 8000);
    EXPECT_EQ(StatusOf("user/login", {{"uiid", "stranger"}}), 1003);
    EXPECT_EQ(StatusOf("user/login", {{"uiid", ""}}), 1001);
}

TEST_F(ServerAccounts, ARefusedOrMalformedCallChangesNothing) {
    const int coins = LogIn()["User_info"]["purrel_coins_num"];
    EXPECT_EQ(StatusOf("test/spend", {{"gems", 1'000'000}}), Status::NotEnough);
    EXPECT_EQ(StatusOf("test/debug", {{"gems", 1}}), Status::NotAllowed);
    // A negative number, a fraction, a text that spells no number, null, a list, and a number too
    // large for a 32-bit int.
    for (const Json& gems : Json::parse(R"([-1, 1.5, "x", null, [1], 99999999999])")) {
        EXPECT_EQ(StatusOf("test/spend", {{"gems", gems}}), 9700) << gems;
    }
    for (const char* const body : {"", "{", "[]", "7", R"({"uiid": 5})"}) {
        EXPECT_EQ(Json::parse(m_Server.Post("user/login", body))["Status"], 9700) << body;
    }
    // A text that spells a whole number is accepted, unlike "x" above. This is the one call that
    // goes through, hence the single coin missing below.
    EXPECT_EQ(StatusOf("test/spend", {{"gems", "1"}}), 0);
    EXPECT_EQ(LogIn()["User_info"]["purrel_coins_num"], coins - 1);
}

TEST_F(ServerAccounts, NamesAreCountedInUtf16Units) {
    // The limit is 12 units. A kana counts one and the cat two, being a surrogate pair: ten digits
    // and a cat make 12 and pass, eleven make 13 and fail. Blanks alone and a line break are
    // refused whatever the length.
    const std::pair<const char*, bool> cases[] = {
        {"あいうえおかきくけこさし", true},
        {"あいうえおかきくけこさしす", false},
        {"12345678901🐈", false},
        {"1234567890🐈", true},
        {" 　", false},
        {"a\nb", false},
    };
    for (const auto& [name, isGood] : cases) {
        EXPECT_EQ(StatusOf("user/name/check", {{"user_name", name}}) == 0, isGood) << name;
    }
}

TEST_F(ServerAccounts, ACodeMovesTheAccountOnce) {
    const Json id = LogIn()["User_info"]["user_id"];
    const Json code = Post("clientChange.php").at("auth_code");
    EXPECT_NE(StatusOf("initChange.php", {{"uiid", "next"}, {"auth_code", "guess"}}), 0);
    EXPECT_EQ(Post("initChange.php", {{"uiid", "next"}, {"auth_code", code}})["User_info"]["user_id"], id);
    EXPECT_NE(StatusOf("initChange.php", {{"uiid", "third"}, {"auth_code", code}}), 0);
    // The old device is now answered like a stranger, and the new one still needs a password from
    // a login of its own.
    EXPECT_EQ(StatusOf("user/login"), 1003);
    EXPECT_EQ(StatusOf("board/gamedata", {{"uiid", "next"}}), 8000);
}

TEST_F(ServerAccounts, MaintenanceAndForcedCodesPassAgain) {
    m_Server.SetMaintenance(true);
    EXPECT_EQ(StatusOf("maintenance/check"), 9900);
    m_Server.SetMaintenance(false);
    // Strikes one call of this path and then wears off; the maintenance check in between neither
    // meets it nor uses it up.
    m_Server.AddFault({.path = "location", .value = 9000, .times = 1});
    EXPECT_EQ(StatusOf("maintenance/check"), 0);
    EXPECT_EQ(StatusOf("location"), 9000);
    EXPECT_EQ(StatusOf("location"), 0);
}

TEST_F(ServerAccounts, AMaintenanceWithAnEndAnswersUntilItsEndOrUntilItIsCalledOff) {
    constexpr Time Length = 10 * Minute;
    m_Server.SetMaintenanceUntil(Start + Length);
    EXPECT_EQ(StatusOf("maintenance/check"), 9900);
    // The end itself is outside the maintenance: one step before it calls are still refused, and
    // at it they pass.
    Wait(Length - 1);
    EXPECT_EQ(StatusOf("user/login"), 9900);
    Wait(1);
    EXPECT_EQ(StatusOf("maintenance/check"), 0);

    // The clock stands at Start + Length, so this end is still ahead and only the call below can
    // lift the maintenance.
    m_Server.SetMaintenanceUntil(Start + 2 * Length);
    m_Server.SetMaintenance(false);
    EXPECT_EQ(StatusOf("maintenance/check"), 0);
}

} // namespace
} // namespace server
