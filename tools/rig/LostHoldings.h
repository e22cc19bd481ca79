#pragma once

#include "server/Server.h"
#include "server/core/Game.h"

#include <map>
#include <set>
#include <string>
#include <vector>

/// What the server holds for the player that nothing but the player's own action may take away: every decoration,
/// each mission whose reward is still to come, with its progress, and each mission whose reward was given, which
/// stays given. Daily missions and the characters' pooled ones are left out, since a new day or a new draw replaces
/// them, and so are the festivals' pooled missions once rewarded, since a later draw may hand them out afresh.
struct ServerKeepings {
    std::set<int> decorations;
    std::map<int, int> missionProgress;
    std::set<int> rewardedMissions;
};

/// What the player gave up himself in the meantime: decorations sold or spent on strengthening, and missions whose
/// reward he asked for, after which a pooled one makes room for the next; of those, the ones whose reward the server
/// gave.
struct GivenUp {
    std::set<int> decorations;
    std::set<int> missions;
    std::set<int> rewardedMissions;

    /// Notes what a request of the client gave up, if anything.
    void Note(const server::RecordedRequest& request);
};

ServerKeepings KeepingsOf(server::Player& player);

/// How many missions the player holds on the server from the pools of the limited events. The client's tables must
/// be loaded.
int PooledEventMissionCount(server::Player& player);

/// What BEFORE held that the server no longer holds, each said in a line: a decoration gone, a mission gone before
/// its reward, the progress of a mission that counts events lowered, or a mission rewarded before or since that
/// reads not rewarded again. The client's tables must be loaded.
std::vector<std::string> LostSince(const ServerKeepings& before, server::Player& player, const GivenUp& given);
