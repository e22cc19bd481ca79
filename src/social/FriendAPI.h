#pragma once

#include "foundation/Engine.h"

/// The friend calls, with the windows that show their answers.
namespace FriendAPI {

Routine CallProfile(std::string userId, Callback<void(bool)> endCallback = {}, Callback<void()> successCallback = {});
/// Loads that player's map and takes the board there.
Routine CallFriendMap(std::string userId);

// True when the server took it.
RoutineOf<bool> CallFriendRequest(std::string userId);
RoutineOf<bool> CallFriendRequestAccept(std::string userId);

} // namespace FriendAPI
