#pragma once

#include "server/Server.h"
#include "server/core/Game.h"

#include <map>
#include <set>
#include <string>
#include <vector>

/// What the server holds for the player that nothing but the player's own action may take away: every decoration,
/// and each mission whose reward is still to come, with its progress. Daily missions and the characters' pooled
/// ones are left out, since a new day or a new draw replaces them.
struct ServerKeepings {
    std::set<int> decorations;
    std::map<int, int> missionProgress;
};

/// What the player gave up himself in the meantime: decorations sold or spent on strengthening, and missions whose
/// reward he took, after which a pooled one makes room for the next.
struct GivenUp {
    std::set<int> decorations;
    std::set<int> missions;

    /// Notes what a request of the client gave up, if anything.
    void Note(const server::RecordedRequest& request);
};

ServerKeepings KeepingsOf(server::Player& player);

/// How many missions the player holds on the server from the pools of the limited events. The client's tables must
/// be loaded.
int PooledEventMissionCount(server::Player& player);

/// What BEFORE held that the server no longer holds, each said in a line: a decoration gone, a mission gone before
/// its reward, or the progress of a mission that counts events lowered. The client's tables must be loaded.
std::vector<std::string> LostSince(const ServerKeepings& before, server::Player& player, const GivenUp& given);
