// Moving an account by authorisation code, changing its world and refilling its moves. The client knows these calls,
// but none of its flows sends them.
#include "server/Feature.h"
#include "server/core/Secrets.h"

namespace server {
namespace {

constexpr int CodeLength = 16;

/// The codes that are still good. An account has at most one.
struct AuthorisationCodes {
    static constexpr auto Key = "authorisation_codes";

    std::map<std::string, int> accountByHash;

    STORED(AuthorisationCodes, accountByHash)
};

Json IssueCode(Call& call) {
    const int account = call.Caller().id;
    auto& codes = call.game.Shared<AuthorisationCodes>().accountByHash;
    std::erase_if(codes, [account](const auto& entry) { return entry.second == account; });

    const std::string code = NewSecret(CodeLength);
    codes[HashSecret(code)] = account;
    return {{"auth_code", code}};
}

Json RedeemCode(Call& call) {
    const auto code = call.game.Shared<AuthorisationCodes>().accountByHash.extract(HashSecret(call.Text("auth_code")));
    Require(!code.empty());
    Player& player = *call.game.FindPlayer(code.mapped());
    HandOver(player, call.Text("uiid"));
    return {{"User_info", UserInfo(player)}};
}

Json ChangeWorld(Call& call) {
    Player& player = call.Caller();
    const int world = call.Int("current_world_no");
    Require(world > 0);
    player.State<Profile>().world = world;
    return {{"User_info", UserInfo(player)}};
}

Json RefillMoves(Call& call) {
    Player& player = call.Caller();
    Moves& moves = MovesOf(player);
    moves.count = std::max(moves.count, moves.maximum);
    return {{"User_info", UserInfo(player)}};
}

const Route routes[] = {
    {"clientChange.php", IssueCode, Access::LoggedIn, Keeping::Afresh},
    {"initChange.php", RedeemCode, Access::Anyone},
    {"profChange.php", ChangeWorld},
    {"user/recovery", RefillMoves},
};

} // namespace
} // namespace server
