#pragma once

#include "data/wire/UserInfo.h"
#include "net/NetworkRequest.h"

// The calls that spend and refill moves. The client takes the moves from their answers, and counts them itself only
// where an answer that tells of a success cannot say.

/// The server spends the move whenever it answers with success: an answer without the player's record has taken it all
/// the same.
struct NWDiceUse {
    static constexpr auto Path = "dice/use";
    using SendData = NoFields;

    struct Response {
        UserInfo User_info;
        FIELDS(User_info)
    };
};

struct NetworkRequestDiceUse : NetworkRequest<NWDiceUse> {
    NetworkRequestDiceUse();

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
