/*
 * Sets up the server's record of a player and reads it back, through callbacks that are handed the
 * server's Player.
 */
#include "tests/support/ShopJourney.h"

#include "server/Feature.h"
#include "server/player/Spending.h"

void ShopJourney::StartHolding(int coins, int gems, int age, int paidThisMonth) {
    StartTurns([=](server::Player& player) {
        player.State<server::Wallet>().coins = coins;
        player.State<server::Wallet>().gems = gems;
        // With no age, `paidThisMonth` is not stored either.
        if (age == 0) return;
        auto& spending = player.State<server::Spending>();
        // In 2024 an age of 15 gives 2009; born in January, the player has reached that age in
        // whichever month the test runs.
        spending.birthYear = std::stoi(server::FormatTime(player.game.now, "%Y")) - age;
        spending.birthMonth = 1;
        spending.PaidInMonthOf(player.game.now) = paidThisMonth;
    });
}

void ShopJourney::TapAfterGuard(std::string_view query) {
    Wait(TouchGuardSeconds);
    Tap(query);
}

int ShopJourney::ServerHeld(server::RewardType type, int id) {
    int held = 0;
    EditAccount([&](server::Player& player) { held = server::Held(player, type, id); });
    return held;
}
