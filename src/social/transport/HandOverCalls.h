/*
 * Describes the server calls of an account hand-over, each as a path, the fields sent and the
 * fields read back, which NetworkRequest turns into a request type. The device giving the account
 * away uses the create call; the receiving one uses the check call and then the input call with
 * the same code and display id.
 */
#pragma once

#include "net/NetworkRequest.h"

// The calls that move an account to another device. None of them changes the user's data; the flow stores the new
// display id itself.

struct NWHandOverCodeCreate {
    static constexpr auto Path = "device/change/create/serial";

    struct SendData {
        std::string display_id;
        FIELDS(display_id)
    };

    // The flow treats an empty Serial as no code and ends without showing a result.
    struct Response {
        std::string Serial;
        FIELDS(Serial)
    };
};

struct NWHandOverCodeCheck {
    static constexpr auto Path = "device/change/confirmation";

    struct SendData {
        std::string serial_code;
        std::string display_id;
        FIELDS(serial_code, display_id)
    };

    /// The account that the code would bring over.
    struct UserInfo {
        std::string user_id;
        std::string user_name;
        int user_level = 0;
        int happy_point = 0;
        int happy_point_max = 0;
        int purrel_coins_num = 0;
        int friend_point = 0;
        int corde_set_id = 0;
        int current_world_no = 0;
        std::string mutter;
        std::string update_date;
        std::string display_id;
        FIELDS(user_id, user_name, user_level, happy_point, happy_point_max, purrel_coins_num, friend_point,
               corde_set_id, current_world_no, mutter, update_date, display_id)
    };

    // When User_info is absent the flow falls back to an empty name and level 0, which stops the
    // hand-over before the player is asked.
    struct Response {
        std::optional<UserInfo> User_info;
        FIELDS(User_info)
    };
};

// The reply has no fields, so the only outcome to read is whether the call itself succeeded.
struct NWHandOverCodeInput {
    static constexpr auto Path = "device/change/input/serial";

    struct SendData {
        std::string serial_code;
        std::string display_id;
        FIELDS(serial_code, display_id)
    };

    using Response = NoFields;
};

using NetworkRequestHandOverCodeCreate = NetworkRequest<NWHandOverCodeCreate>;
using NetworkRequestHandOverCodeCheck = NetworkRequest<NWHandOverCodeCheck>;
using NetworkRequestHandOverCodeInput = NetworkRequest<NWHandOverCodeInput>;
