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

void NoteAll(std::vector<std::string>& found, int turn, const std::vector<std::string>& lines) {
    if (!lines.empty()) found.push_back(fmt::format("turn {}, {}: {}", turn, Moment, fmt::join(lines, "; ")));
}

} // namespace

void StrikeCheck::AfterFrame(server::Server& server, const std::string& uiid, int turn, SoakReport& report) {
    const server::HeldCalls held = server.Held();
    if (held.beforeDamage == 0 && held.afterDamage == 0) return;
    if (IsBoardLoaded() && !uiid.empty()) {
        server.EditAccount(uiid, [this, held, turn, &report](server::Player& player) {
            if (held.afterDamage > 0) Compare(player, turn, report);
            if (held.beforeDamage > 0) m_BeforeTheDamage = HeldCountsOf(player);
        });
    } else {
        m_BeforeTheDamage.reset();
    }
    server.ReleaseStalled();
}

// Between the throw and the turn's end the device reckons ahead of the server, so the differences wait for the roll.
void StrikeCheck::Compare(server::Player& player, int turn, SoakReport& report) const {
    NoteAll(report.shownAboveServer, turn, ShownAboveServer(player));
    if (m_BeforeTheDamage)
        NoteAll(report.loweredUnderDamage, turn, LoweredSince(*m_BeforeTheDamage, HeldCountsOf(player)));
    if (!BoardPlay::IsTurnIn(GameSugorokuPartController::State::WaitDice)) return;
    for (const std::string& difference : DifferencesFromServer(player)) {
        report.differencesUnderDamage.push_back(fmt::format("turn {}, {}: {}", turn, Moment, difference));
    }
}
