#pragma once

#include "server/core/Game.h"

#include <string_view>
#include <vector>

/// One counter of the player's wallet: what the client shows of it, and what the server holds.
struct WalletCounter {
    std::string_view name;
    long long shown = 0;
    long long held = 0;
};

/// The coins, apples and diamonds of the player, side by side.
std::vector<WalletCounter> WalletCounters(server::Player& player);
