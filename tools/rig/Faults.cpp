#include "tools/rig/Faults.h"

#include "server/core/Refusal.h"

namespace {

using Kind = server::Fault::Kind;

/// A stalled call is let go after this long.
constexpr float StallSeconds = 8;
/// What a bad answer of the server can be, each with its result code or HTTP status. The refusal is one that any
/// call may meet; a code that only one feature answers would mean nothing to the others.
constexpr std::pair<Kind, int> FaultKinds[] = {
    {Kind::Refused, 0},
    {Kind::Stall, 0},
    {Kind::LostAnswer, 0},
    {Kind::HttpStatus, 500},
    {Kind::Status, server::Status::NotLoggedIn},
    {Kind::Status, server::Status::InvalidRequest},
    {Kind::MangledAnswer, 0},
};

} // namespace

void StrikeWithFaults(server::Server& server, double share) {
    if (share <= 0) return;
    const double shareOfEach = share / std::size(FaultKinds);
    for (const auto& [kind, value] : FaultKinds) {
        server.AddFault({.kind = kind, .value = value, .chance = shareOfEach});
    }
}

void StallRelease::AfterFrame(server::Server& server, float frameSeconds) {
    m_StalledFor = server.StalledCount() > 0 ? m_StalledFor + frameSeconds : 0;
    if (m_StalledFor > StallSeconds) server.ReleaseStalled();
}
