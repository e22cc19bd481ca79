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

/// Between the throw and the turn's end, and while a flow such as a purchase plays out, the device reckons ahead of
/// the server or behind it for a moment; once the board waits for a roll again both sides agree.
bool IsWaitingForRoll() {
    return BoardPlay::IsTurnIn(GameSugorokuPartController::State::WaitDice);
}

void NoteAll(std::vector<std::string>& found, int turn, const std::vector<std::string>& lines) {
    if (!lines.empty()) found.push_back(fmt::format("turn {}, {}: {}", turn, Moment, fmt::join(lines, "; ")));
}

} // namespace

// A call that comes after a damaged answer while the board does not wait for a roll is let go unlooked at, and the
// next call is held in its place, until one comes while it waits.
void StrikeCheck::AfterFrame(server::Server& server, const std::string& uiid, int turn, SoakReport& report) {
    const server::HeldCalls held = server.Held();
    if (held.beforeDamage == 0 && held.afterDamage == 0) return;
    const bool isLoaded = IsBoardLoaded() && !uiid.empty();
    const bool isComparable = isLoaded && IsWaitingForRoll();
    if (held.beforeDamage > 0 && !isLoaded) m_BeforeTheDamage.reset();
    if (isLoaded) {
        server.EditAccount(uiid, [this, held, isComparable, turn, &report](server::Player& player) {
            if (held.afterDamage > 0 && isComparable) Compare(player, turn, report);
            if (held.beforeDamage > 0) m_BeforeTheDamage = HeldCountsOf(player);
        });
    }
    server.ReleaseStalled();
    if (held.afterDamage > 0 && !isComparable) server.HoldNextCall();
}

void StrikeCheck::Compare(server::Player& player, int turn, SoakReport& report) const {
    NoteAll(report.shownAboveServer, turn, ShownAboveServer(player));
    if (m_BeforeTheDamage) {
        NoteAll(report.loweredUnderDamage, turn, LoweredSince(*m_BeforeTheDamage, HeldCountsOf(player)));
    }
    for (const std::string& difference : DifferencesFromServer(player)) {
        report.differencesUnderDamage.push_back(fmt::format("turn {}, {}: {}", turn, Moment, difference));
    }
}
