#pragma once

#include "data/user/UserDecopartsData.h"
#include "data/user/UserProfileData.h"

/// Another player's map, as the result of the call that loads it.
struct FriendMap {
    int FriendStatus = 0;
    App::Vector2i FriendPosition;
    UserProfileData profile;
    std::vector<UserDecopartsData> decoInfo;
    std::vector<int> harvestList; ///< The unique ids that this visitor has harvested.
};
