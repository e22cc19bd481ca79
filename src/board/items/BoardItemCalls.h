#pragma once

#include "data/wire/EffectRow.h"
#include "net/NetworkRequest.h"

// The calls about the player's board items and the effects in force.

struct BoardItemList {
    struct Row {
        static constexpr bool IsSentWhole = true; ///< A row that lacks a key is damaged.
        int item_id = 0;
        int item_num = 0;
        FIELDS(item_id, item_num)

        /// The item ID as the device holds it, if it does.
        static std::optional<Row> Held(int id);
    };

    std::vector<Row> ItemList;
    FIELDS(ItemList)
};

struct NWBoardItemGet {
    static constexpr auto Path = "item/list";
    static constexpr std::array Kept = {"ItemList"};
    using SendData = NoFields;

    struct Response {
        std::vector<BoardItemList::Row> board_item;

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("ItemList", board_item);
        }
    };
};

struct NetworkRequestBoardItemGet : NetworkRequest<NWBoardItemGet> {
    void Perther(const Response& answer) override;
};

struct NWBoardItemEffect {
    static constexpr auto Path = "boarditem/effect";
    static constexpr std::array Kept = {"Effect_info", "BlockWay"};
    using SendData = NoFields;

    struct Response {
        std::vector<EffectRow> Effect_info;
        int BlockWay = 0; ///< The map id of the road block, or 0.
        FIELDS(Effect_info, BlockWay)
    };
};

struct NetworkRequestBoardItemEffect : NetworkRequest<NWBoardItemEffect> {
    void Perther(const Response& answer) override;
};

struct NWBoardItemUse {
    static constexpr auto Path = "boarditem/use";

    struct SendData {
        int item_id = 0;
        FIELDS(item_id)
    };

    struct Response {
        std::vector<EffectRow> Effect_info;
        FIELDS(Effect_info)
    };
};

/// The caller starts the effect; the end of the turn brings the server's count.
struct NetworkRequestBoardItemUse : NetworkRequest<NWBoardItemUse> {
    using NetworkRequest::NetworkRequest;
    void Perther(const Response& answer) override;
};

struct NWBoardItemTrade {
    static constexpr auto Path = "boarditem/trade";
    using Response = BoardItemList;

    struct SendData {
        int item_id = 0;       ///< The exchange item that is used up.
        int trade_item_id = 0; ///< What is chosen in return.
        FIELDS(item_id, trade_item_id)
    };
};

struct NetworkRequestBoardItemTrade : NetworkRequest<NWBoardItemTrade> {
    using NetworkRequest::NetworkRequest;
    void Perther(const Response& answer) override;
};

struct NWDecoRipen {
    static constexpr auto Path = "deco/ripen";
    using SendData = NWBoardItemUse::SendData;
    using Response = NoFields;
};

using NetworkRequestDecoRipen = NetworkRequest<NWDecoRipen>;

struct NWRouteBlockSet {
    static constexpr auto Path = "board/blockway/set";
    using Response = NoFields;

    struct SendData {
        int map_id = 0;
        FIELDS(map_id)
    };
};

using NetworkRequestRouteBlockSet = NetworkRequest<NWRouteBlockSet>;
