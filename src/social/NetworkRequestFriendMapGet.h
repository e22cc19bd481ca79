/*
 * Describes the call that fetches another player's map: one user id goes out, and the profile
 * comes back with the decorations.
 */
#pragma once

#include "data/wire/DecoRow.h"
#include "data/wire/UserInfo.h"
#include "net/NetworkRequest.h"

struct NWFriendMapGet {
    static constexpr auto Path = "friend/map";
    // The string repeats the name of the FriendInfo member in Response, so the two have to be
    // renamed together.
    static constexpr std::array Required = {"FriendInfo"};

    struct SendData {
        std::string friend_user_id;
        FIELDS(friend_user_id)
    };

    /// The visited player's profile, in the record of the player's own.
    using FriendProfile = UserInfo;

    struct Response {
        int IsFriend = 0;
        int FriendMapId = 0;
        FriendProfile FriendInfo;
        std::vector<int> HarvestDecoIdList;
        std::vector<DecoRow> DecoList;
        FIELDS(IsFriend, FriendMapId, FriendInfo, HarvestDecoIdList, DecoList)
    };
};

using NetworkRequestFriendMapGet = NetworkRequest<NWFriendMapGet>;
