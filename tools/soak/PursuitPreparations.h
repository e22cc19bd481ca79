#pragma once

#include "server/Server.h"
#include "tools/soak/Pursuit.h"

/// Gives the account what the pursuit spends, before the damage begins, through the stand-in's account editing as the
/// crawl's preparations do: a player who plays the gachas, sells or buys at every turn runs out of what a short run of
/// play brings, and the recycling shop opens only once every region is, after long play.
void PrepareFor(Pursuit pursuit, server::Server& server, const std::string& uiid);
