#pragma once

#include "data/wire/UserInfo.h"
#include "net/NetworkRequest.h"

// The calls that spend and refill moves. The client never counts them itself.

struct NWDiceUse {
    static constexpr auto Path = "dice/use";
    static constexpr std::array Required = {"User_info"};
    using SendData = NoFields;

    struct Response {
        UserInfo User_info;
        FIELDS(User_info)
    };
};

struct NetworkRequestDiceUse : NetworkRequest<NWDiceUse> {
    void Perther(const Response& answer) override;
};

/// The server has refilled whenever it answers with success: an answer without the player's record has taken the
/// ticket or the diamonds and added the maximum to the moves all the same.
struct NWDiceRecovery {
    static constexpr auto Path = "dice/recovery";
    using Response = NWDiceUse::Response;

    struct SendData {
        int is_diamond = 0;
        FIELDS(is_diamond)
    };
};

struct NetworkRequestDiceRecovery : NetworkRequest<NWDiceRecovery> {
    explicit NetworkRequestDiceRecovery(bool useTicket);

    void Perther(const Response& answer) override;
};
