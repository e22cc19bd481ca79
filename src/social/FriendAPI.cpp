#include "social/FriendAPI.h"

#include "foundation/NotBuilt.h"

Routine FriendAPI::CallProfile(std::string, Callback<void(bool)>, Callback<void()>) {
    NotBuilt("FriendAPI::CallProfile");
    co_return;
}

RoutineOf<bool> FriendAPI::CallFriendRequest(std::string) {
    NotBuilt("FriendAPI::CallFriendRequest");
    co_return false;
}

RoutineOf<bool> FriendAPI::CallFriendRequestAccept(std::string) {
    NotBuilt("FriendAPI::CallFriendRequestAccept");
    co_return false;
}

Routine FriendAPI::CallFriendMap(std::string) {
    NotBuilt("FriendAPI::CallFriendMap");
    co_return;
}
