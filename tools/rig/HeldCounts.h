#pragma once

#include "server/core/Game.h"

#include <map>
#include <string>
#include <vector>

/// One count of what the device keeps a copy of: what the device shows, and what the server holds.
struct HeldCount {
    long long shown = 0;
    long long held = 0;
};

/// The counts of what the device keeps a copy of, by name: the wallet, the festival's points, each board item and
/// crystal, each decoration's level, and each board item in force and each road block, as 1 while it is. A count
/// that one side lacks is 0 there.
using HeldCounts = std::map<std::string, HeldCount>;

/// The client must be on its board.
HeldCounts HeldCountsOf(server::Player& player);

/// Where the device lowered a count between BEFORE and NOW by more than the server did, to below what the server holds
/// now, each said in a line: what an answer that could not be read made it delete, end or lower. A count lowered to
/// meet the server's, as an effect of a single throw that the server never kept, is not.
std::vector<std::string> LoweredSince(const HeldCounts& before, const HeldCounts& now);
