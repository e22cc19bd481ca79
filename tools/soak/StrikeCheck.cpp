#include "tools/soak/StrikeCheck.h"

#include "board/scene/GameSceneController.h"
#include "board/turn/GameSugorokuPartController.h"
#include "tools/rig/BoardPlay.h"
#include "tools/rig/HoldingsCheck.h"
#include "tools/rig/ShownAboveServer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

constexpr auto Moment = "before the call after a damaged answer";

/// Off the board, as while a login loads the player's data afresh, the device holds nothing yet to compare.
bool IsBoardLoaded() {
    return GameSceneController::isExist() && GameSceneController::Instance()->IsLoaded();
}

// Between the throw and the turn's end the device reckons ahead of the server, so the rest waits for the roll.
void Compare(server::Player& player, int turn, SoakReport& report) {
    const std::vector<std::string> above = ShownAboveServer(player);
    if (!above.empty())
        report.shownAboveServer.push_back(fmt::format("turn {}, {}: {}", turn, Moment, fmt::join(above, "; ")));
    if (!BoardPlay::IsTurnIn(GameSugorokuPartController::State::WaitDice)) return;
    for (const std::string& difference : DifferencesFromServer(player)) {
        report.differencesUnderDamage.push_back(fmt::format("turn {}, {}: {}", turn, Moment, difference));
    }
}

} // namespace

void CheckTheStrike(server::Server& server, const std::string& uiid, int turn, SoakReport& report) {
    if (server.HeldCount() == 0) return;
    if (IsBoardLoaded() && !uiid.empty()) {
        server.EditAccount(uiid, [turn, &report](server::Player& player) { Compare(player, turn, report); });
    }
    server.ReleaseStalled();
}
