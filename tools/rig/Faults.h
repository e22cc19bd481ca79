#pragma once

#include "server/Server.h"

/// Makes a share of the server's calls go wrong, spread evenly over the ways in which an answer can go wrong: refused,
/// stalled, lost, an HTTP error, a login that has expired, a request taken as invalid, a mangled answer.
void StrikeWithFaults(server::Server& server, double share);

/// Lets a stalled call go once it has stalled for a while, as a slow network would. Called after each frame.
class StallRelease {
public:
    void AfterFrame(server::Server& server, float frameSeconds);

private:
    float m_StalledFor = 0;
};
