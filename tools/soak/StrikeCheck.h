#pragma once

#include "server/Server.h"
#include "tools/rig/HeldCounts.h"
#include "tools/soak/SoakReport.h"

#include <optional>

/// What a damaged answer made the device believe, looked at before another answer could put it right. The stand-in
/// holds each call whose answer it is to damage before it runs, and the calls that come after the damaged answer
/// (Fault::holdsNextCall). At the frame in which it holds the first, the counts of what the device keeps are noted. At
/// the first frame in which it holds the others while the board waits for a roll, what the device shows above the
/// server's holdings goes to the report's shown above the server, what it lowered since to below the server's goes to
/// its lowered under damage, and where it differs from the server to its differences under damage. Then the held calls
/// go on.
class StrikeCheck {
public:
    /// Called after each frame while the damage lasts. UIID names the player's account, TURN the moment.
    void AfterFrame(server::Server& server, const std::string& uiid, int turn, SoakReport& report);

private:
    void Compare(server::Player& player, int turn, SoakReport& report) const;

    /// What the device and the server held when the last damaged call came, if the board was loaded then.
    std::optional<HeldCounts> m_BeforeTheDamage;
};
