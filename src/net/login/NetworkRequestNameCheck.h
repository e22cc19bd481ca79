#pragma once

#include "net/NetworkRequest.h"

/// Asks whether a player may go by a name. It succeeds when so.
struct NWNameCheck {
    static constexpr auto Path = "user/name/check";
    using Response = NoFields;

    struct SendData {
        std::string user_name;

        FIELDS(user_name)
    };
};

using NetworkRequestNameCheck = NetworkRequest<NWNameCheck>;
