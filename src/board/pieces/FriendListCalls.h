#pragma once

#include "data/wire/NpcList.h"
#include "net/NetworkRequest.h"

/// Who stands on the player's board, where, and in what outfit.
struct NWFriendListGet {
    static constexpr auto Path = "board/npclist";
    static constexpr std::array Kept = {"NpcList"};
    using SendData = NoFields;

    struct Response {
        std::vector<::NpcList> NpcList;
        FIELDS(NpcList)
    };
};

using NWFriendListGetByTurn = NWFriendListGet;

/// While the board loads: the pieces are made from its answer.
struct NetworkRequestFriendListGet : NetworkRequest<NWFriendListGet> {
    void Perther(const Response& answer) override;
};

/// At the start of each turn: the end of that turn applies its answer.
struct NetworkRequestFriendListGetByTurn : NetworkRequest<NWFriendListGetByTurn> {
    void Perther(const Response& answer) override;
};
