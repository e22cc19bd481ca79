#include "social/FriendAPI.h"

#include "foundation/NotBuilt.h"

Routine FriendAPI::CallProfile(std::string, Callback<void(bool)>, Callback<void()>) {
    NotBuilt("FriendAPI::CallProfile");
    co_return;
}
