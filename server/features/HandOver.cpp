// Moving an account to another device by its display id and a hand-over code. The codes are stored hashed, and a
// code is good only together with the display id of the account that it was issued for.
#include "server/Feature.h"
#include "server/core/Secrets.h"

namespace server {
namespace {

constexpr int CodeLength = 12;

/// The codes that are still good. An account has at most one.
struct HandOverCodes {
    static constexpr auto Key = "hand_over_codes";

    std::map<std::string, int> accountByHash;

    STORED(HandOverCodes, accountByHash)
};

/// The account that both the display id and the code name; any mismatch refuses the call.
Player& AccountOf(Call& call) {
    const auto& codes = call.game.Shared<HandOverCodes>().accountByHash;
    const auto code = codes.find(HashSecret(call.Text("serial_code")));
    Player* const named = FindPlayerByDisplayId(call.game, call.Text("display_id"));
    Require(code != codes.end() && named && named->id == code->second);
    return *named;
}

/// The caller's own display id only.
Json IssueCode(Call& call) {
    Player& player = call.Caller();
    Require(call.Text("display_id") == player.State<Profile>().displayId);
    auto& codes = call.game.Shared<HandOverCodes>().accountByHash;
    std::erase_if(codes, [&player](const auto& entry) { return entry.second == player.id; });
    const std::string code = NewSecret(CodeLength);
    codes[HashSecret(code)] = player.id;
    return {{"Serial", code}};
}

Json ConfirmCode(Call& call) {
    return {{"User_info", UserInfo(AccountOf(call))}};
}

/// The caller's device logs in as that account from now on, and the code is used up.
Json TakeOver(Call& call) {
    Player& account = AccountOf(call);
    call.game.Shared<HandOverCodes>().accountByHash.erase(HashSecret(call.Text("serial_code")));
    HandOver(account, call.Text("uiid"));
    return Json::object();
}

const Route routes[] = {
    {"device/change/create/serial", IssueCode, Access::LoggedIn, Keeping::Afresh},
    {"device/change/confirmation", ConfirmCode},
    {"device/change/input/serial", TakeOver},
};

} // namespace
} // namespace server
