#pragma once

#include "net/NetworkRequest.h"

struct NWFriendGood {
    static constexpr auto Path = "friend/good";

    struct SendData {
        std::string friend_user_id;
        FIELDS(friend_user_id)
    };

    struct Response {
        int Friend_point = 0;
        FIELDS(Friend_point)
    };
};

/// Praises a friend's map, which brings both players friend points.
struct NetworkRequestFriendGood : NetworkRequest<NWFriendGood> {
    using NetworkRequest::NetworkRequest;
    void Perther(const Response& answer) override;
};
