// The calls that take a device from the title to the board.
#include "server/Feature.h"
#include "server/core/Credentials.h"
#include "server/core/Secrets.h"

namespace server {
namespace {

// Takes a device from its first calls to a loaded board. Register creates the player, LogIn issues
// a new password and runs the login handlers, and LoadGameData gathers the board, the destinations
// and the rival into one answer. Every route here except board/gamedata is marked Access::Anyone.
constexpr int PasswordLength = 32;

Json Locate(Call&) {
    return {{"Location", ""}};
}

/// Under maintenance no handler is reached at all.
Json CheckMaintenance(Call&) {
    return {};
}

Json CheckName(Call& call) {
    RequireGoodName(call.Text("user_name"));
    return {{"Reason", ""}};
}

Json Register(Call& call) {
    const std::string name = call.Text("user_name");
    const std::vector<int> parts = call.Ints("default_corde");
    Outfit outfit{};
    // The count must match exactly: the copy below writes one slot for each part and would run
    // past the outfit with more.
    Require(parts.size() == outfit.size(), Status::InvalidRequest);
    std::ranges::copy(parts, outfit.begin());
    // The last check before RegisterDevice, so that a bad name or outfit creates no player.
    RequireGoodName(name);

    Player& player = RegisterDevice(call.game, call.Text("uiid"), name, outfit);
    player.State<Profile>().mode = call.Int("mode");
    return {{"User_info", UserInfo(player)}};
}

/// The client keeps no password from one run to the next, so the device id alone logs in.
Json LogIn(Call& call) {
    Player& player = call.Caller();
    const std::string password = NewSecret(PasswordLength);
    // Only the hash is stored. The password itself goes out in this answer, and each login
    // replaces the one before.
    player.State<Credentials>().passwordHash = HashSecret(password);
    // Runs while lastLoginAt still holds the previous login, so the handlers can tell how long the
    // player was away.
    OnLogin::RunAll(player);

    Profile& profile = player.State<Profile>();
    // Must be read before lastLoginAt is renewed, or it would come out as 0. It is a difference of
    // day numbers: a login on day 10 and the next on day 13 give 3.
    const int daysAway = GameDay(call.game.now) - GameDay(profile.lastLoginAt);
    profile.lastLoginAt = call.game.now;
    Json userInfo = UserInfo(player);
    userInfo["password"] = password;
    return {{"User_info", userInfo},
            {"GoodCount", profile.goodCount},
            {"DateTime", FormatTime(call.game.now)},
            {"Bonus30Diff", daysAway}};
}

Json DescribeRival(const Rival& rival) {
    return {{"appearance", rival.isOnBoard ? 1 : 0},
            {"appearance_turn", rival.turnsUntilAppearance},
            {"appearance_count", rival.appearances},
            {"elapsed_turn", rival.turnsOnBoard},
            {"position_map_id", rival.position}};
}

Json LoadGameData(Call& call) {
    Player& player = call.Caller();
    const Board& board = player.State<Board>();
    Json cityRanks = Json::array();
    for (const auto& [city, rank] : board.cityRanks) {
        cityRanks.push_back({{"city_id", city}, {"rank", rank}});
    }
    return {{"User_info", UserInfo(player)},
            {"UserMapId", board.position},
            {"DestTurnCount", board.turnsToDestination},
            {"GoalCityList", board.destinations},
            {"DevelopmentMapList", board.developedCells},
            {"Batch", Badges(player)},
            {"CityRank", cityRanks},
            {"WhiteMapIdList", board.spentCells},
            {"Rosamel", DescribeRival(player.State<Rival>())}};
}

const Route routes[] = {
    {"location", Locate, Access::Anyone},
    {"maintenance/check", CheckMaintenance, Access::Anyone},
    {"user/name/check", CheckName, Access::Anyone},
    {"user/entry", Register, Access::Anyone},
    {"user/login", LogIn, Access::Anyone, Keeping::Afresh},
    {"board/gamedata", LoadGameData},
};

} // namespace
} // namespace server
