#pragma once

#include "server/Server.h"
#include "tools/soak/SoakReport.h"

/// What a damaged answer made the device believe, looked at before another answer could put it right. The stand-in
/// holds the calls that come after a damaged answer (Fault::holdsNextCall); at the frame in which it holds one, what
/// the device shows above the server's holdings goes to REPORT's shown above the server, and where the device differs
/// from them while the board waits for a roll to its differences under damage; then the held calls go on. Called after
/// each frame while the damage lasts. UIID names the player's account, TURN the moment.
void CheckTheStrike(server::Server& server, const std::string& uiid, int turn, SoakReport& report);
