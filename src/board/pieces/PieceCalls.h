#pragma once

#include "net/NetworkRequest.h"

// Two calls that only tell the server what a walk has met.

struct NWNpcPass {
    static constexpr auto Path = "board/npcpass";
    using Response = NoFields;

    struct SendData {
        std::vector<std::string> npc_user_id;
        FIELDS(npc_user_id)
    };
};

using NetworkRequestNpcPass = NetworkRequest<NWNpcPass>;

struct NWPurrelPinsUse {
    static constexpr auto Path = "board/purrelpins/use";
    using Response = NoFields;

    struct SendData {
        int use_count = 0;
        FIELDS(use_count)
    };
};

/// Badges were spent against the rival.
struct NetworkRequestPurrelPinsUse : NetworkRequest<NWPurrelPinsUse> {
    using NetworkRequest::NetworkRequest;
    void Perther(const Response& answer) override;
};
