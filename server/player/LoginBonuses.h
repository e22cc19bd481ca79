#pragma once

#include "server/core/Documents.h"
#include "server/core/Game.h"

#include <map>
#include <set>

namespace server {

/// How far a player has come on one login-bonus sheet.
struct SheetProgress {
    int receivedDays = 0;
    int lastDay = -1; ///< The game day of the last receipt.
    /// For a sheet of a limited event, the first moment of the event's opening that the days received belong to.
    std::string opening;

    STORED(SheetProgress, receivedDays, lastDay, opening)
};

/// What a player has received of the login bonuses, and which of their banners he has seen.
struct LoginBonusState {
    static constexpr auto Key = "login_bonus";

    std::map<int, SheetProgress> sheets;
    std::map<int, int> pickupSeenOn; ///< Banner by sheet id, and the game day when it was last shown.
    std::set<int> pickupNeverAgain;

    STORED(LoginBonusState, sheets, pickupSeenOn, pickupNeverAgain)
};

/// As if the player had received every sheet that is due today and seen every banner: nothing is left to show.
void MarkLoginBonusesReceivedToday(Player& player);

} // namespace server
