#pragma once

#include "social/FriendCalls.h"

// The calls of the profile: another player's summary, and the player's own name and message.

struct NWUserProfileGet {
    static constexpr auto Path = "friend/profile";
    using SendData = FriendSendData;
    using Response = NWProfileAnswer;
};

/// Another player's profile. Its answer is read through ToPlayerProfile.
struct NetworkRequestUserProfileGet : NetworkRequest<NWUserProfileGet> {
    using NetworkRequest::NetworkRequest;
    bool IsUsable(const Response& answer) const override { return ToPlayerProfile(answer).has_value(); }
};

struct NWNameChange {
    static constexpr auto Path = "user/name/change";
    using Response = NoFields;

    struct SendData {
        std::string user_name;
        FIELDS(user_name)
    };
};

using NetworkRequestNameChange = NetworkRequest<NWNameChange>;

struct NWMutterChange {
    static constexpr auto Path = "user/mutter/change";
    using Response = NoFields;

    struct SendData {
        std::string mutter;
        FIELDS(mutter)
    };
};

using NetworkRequestMutterChange = NetworkRequest<NWMutterChange>;
