#pragma once

#include "data/defs/MenuDefs.h"
#include "foundation/Engine.h"
#include "net/NetworkRequest.h"

// The calls of the recycling shop: its lineup, a new lineup, and a trade.

struct NWRecycleLineupGet {
    static constexpr auto Path = "recycle/lineup";

    struct SendData {
        int shuffle = 0; ///< 1 draws a new lineup; 0 reads the one there is.
        FIELDS(shuffle)
    };

    struct UserInfo {
        int purrel_gems_num = 0;
        int purrel_coins_num = 0;
        FIELDS(purrel_gems_num, purrel_coins_num)
    };

    // A trade is offered only when the whole of it can be read, its crystals given included: from defaults it would
    // cost nothing, and the device would keep the crystals that the server takes for it.
    struct NeedElemInfo {
        static constexpr bool WaitsForAReadableRow = true;
        int crystal_id = 0;
        int crystal_num = 0;
        FIELDS(crystal_id, crystal_num)
    };

    /// One trade: crystals given and a price, for another crystal.
    struct ItemInfo {
        static constexpr bool WaitsForAReadableRow = true;
        int lineup_column_id = 0; ///< The place in the list.
        int recycle_id = 0;
        int trade_count = 0;
        int crystal_id = 0;
        int crystal_num = 0;
        MenuDefs::PaymentType pay_type{};
        int pay_value = 0;
        int limit_num = 0; ///< 0 is sold out, as any count reached.
        /// A trade that gives no crystals has an empty list: a list left out says nothing of what the trade takes.
        std::vector<NeedElemInfo> need_crystal_list;
        FIELDS(lineup_column_id, recycle_id, trade_count, crystal_id, crystal_num, pay_type, pay_value, limit_num,
               need_crystal_list)
    };

    /// The terms of a new lineup are absent where they cannot be read: a price read from a default would be free.
    static constexpr std::array Kept = {"ShuffleCount", "ShuffleCostType", "ShuffleCost"};

    struct Response {
        std::optional<int> ShuffleRestCount; ///< The new lineups that may still be drawn.
        std::optional<MenuDefs::PaymentType> ShuffleCostType;
        std::optional<int> ShuffleCost; ///< 0 is free.
        UserInfo User_info;
        std::optional<std::vector<ItemInfo>> Lineup;

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("ShuffleCount", ShuffleRestCount);
            visitor("ShuffleCostType", ShuffleCostType);
            visitor("ShuffleCost", ShuffleCost);
            visitor("User_info", User_info);
            visitor("Lineup", Lineup);
        }
    };
};

/// Takes the player's diamonds and coins from the answer.
class NetworkRequestRecycleLineupGet : public NetworkRequest<NWRecycleLineupGet> {
public:
    /// A new lineup (EXCUTE 1) costs PRICE, paid in PRICETYPE; reading the lineup costs nothing.
    explicit NetworkRequestRecycleLineupGet(int excute, MenuDefs::PaymentType priceType = {}, int price = 0);

private:
    void Perther(const Response& answer) override;
};

struct NWRecycleTrade {
    static constexpr auto Path = "recycle/trade";

    struct SendData {
        int recycle_id = 0;
        FIELDS(recycle_id)
    };

    struct Response {
        NWRecycleLineupGet::UserInfo User_info;
        FIELDS(User_info)
    };
};

/// Takes the player's diamonds and coins, which the price has changed. The crystals are the sender's to move.
class NetworkRequestRecycleTrade : public NetworkRequest<NWRecycleTrade> {
public:
    NetworkRequestRecycleTrade(int recycleId, MenuDefs::PaymentType priceType, int price);

private:
    void Perther(const Response& answer) override;
};

struct RecycleShopItemData;

/// The two calls as the recycling shop uses them.
namespace RecyclingShopAPI {

/// The answer, also of a failure. A new lineup (EXCUTE 1) costs PRICE, paid in PRICETYPE.
RoutineOf<NetworkRequestRecycleLineupGet::Result> CallShopLineupGet(int excute, MenuDefs::PaymentType priceType = {},
                                                                    int price = 0);
/// Trades once: on success the received crystals are added, counted and saved. The answer, also of a failure.
RoutineOf<NetworkRequestRecycleTrade::Result> CallTradeAPI(RecycleShopItemData data);

} // namespace RecyclingShopAPI
