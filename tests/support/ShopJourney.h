#pragma once

#include "server/player/Rewards.h"
#include "tests/support/BoardJourney.h"

/// A journey to the shops, with a wallet and a birth month set beforehand.
class ShopJourney : public BoardJourney {
protected:
    /// `age` 0 leaves the birth month unknown. A known one is in January.
    void StartHolding(int coins, int gems, int age = 0, int paidThisMonth = 0);
    void TapAfterGuard(std::string_view query);
    /// What the server says that the player holds.
    int ServerHeld(server::RewardType type, int id = 0);
};
