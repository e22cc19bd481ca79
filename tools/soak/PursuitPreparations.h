#pragma once

#include "server/Server.h"
#include "tools/soak/Pursuit.h"

/// Gives the account what the pursuit spends, before the damage begins: a player who plays the gachas, sells or buys
/// at every turn runs out of what a short run of play brings.
void PrepareFor(Pursuit pursuit, server::Server& server, const std::string& uiid);
