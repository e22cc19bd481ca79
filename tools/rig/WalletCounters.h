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

/// The points of the festival in force beside the wallet, while the device knows which festival that is.
std::vector<WalletCounter> FestivalPoints(server::Player& player);

/// The presents that wait in the box, as the device's badge counts them. The badge is counted afresh only by the
/// board's load, the turn's end and the box itself, so it may trail a present sent since, but never run ahead.
WalletCounter PresentsWaiting(server::Player& player);
