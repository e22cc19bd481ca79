#pragma once

#include <string_view>

/// What a player does as often as the game lets him while the answers of one call are damaged and the damage has yet
/// to reach every field of them: the action that makes the call. Most calls come often enough by themselves.
enum class Pursuit {
    None,
    /// Buys at every station he stops at, heading for stations.
    Shop,
    /// Buys at every station, comes back an hour later for the apples that building spends, harvests, and places
    /// what is stored at every turn.
    Build,
    /// Comes back an hour later at every turn, and harvests every ripe balloon of his towns.
    Harvest,
    /// Reports his cleared missions at every turn; the levels they bring are also what brings the review invitation.
    Report,
    /// Uses one of his board items at every turn.
    UseItem,
    /// Comes back the next day at every turn, for that day's login bonus.
    NewDay,
    /// Taps another traveller's piece on the board at every turn, for the profile.
    FriendProfile,
    /// Heads for the rival while it is on the board.
    Rival,
    /// Installs the game afresh as a new player, again and again: the calls of the first run come once an account.
    FreshAccount,
    /// Reports his cleared missions at every turn, as for Report, and takes the review invitation that they bring;
    /// once his review is rewarded, which it is once an account, he installs the game afresh as a new player.
    Review,
};

Pursuit PursuitOf(std::string_view path);
