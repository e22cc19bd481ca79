#pragma once

#include "data/master/records/MasterShopItemsData.h"
#include "data/wire/UserInfo.h"
#include "net/NetworkRequest.h"

// The calls of the shops that stand on the board: those of the cities, and the item shops.

struct NWShopLineup {
    static constexpr auto Path = "shop/lineup";

    struct SendData {
        int map_id = 0;
        FIELDS(map_id)
    };

    // An offer is shown at its price only when the whole of it can be read: from defaults it would cost nothing.
    struct NeedCrystalInfo {
        static constexpr bool WaitsForAReadableRow = true;
        int crystal_id = 0;
        int crystal_num = 0;
        FIELDS(crystal_id, crystal_num)
    };

    struct LineupInfo {
        static constexpr bool WaitsForAReadableRow = true;
        int shop_item_id = 0;
        MasterData::MasterShopItemsData::CategoryType category{};
        MenuDefs::PaymentType pay_type{};
        int pay_value = 0;
        int have_extra_price = 0;
        MenuDefs::PaymentType pay_type_ex{};
        int pay_value_ex = 0;
        int unlock_rank = 0;
        int sale_limit = 0; ///< 0 is no limit.
        int buy_count = 0;
        int limited_time = 0;
        std::vector<NeedCrystalInfo> need_crystal_list;
        FIELDS(shop_item_id, category, pay_type, pay_value, have_extra_price, pay_type_ex, pay_value_ex, unlock_rank,
               sale_limit, buy_count, limited_time, need_crystal_list)
    };

    struct Response {
        /// By the rank that unlocks them, and otherwise as they were sent.
        std::vector<LineupInfo> lineup_list() const;

        std::vector<LineupInfo> Lineup;
        FIELDS(Lineup)
    };
};

using NetworkRequestShopLineup = NetworkRequest<NWShopLineup>;

struct NWShopBuy {
    static constexpr auto Path = "shop/buy";

    struct SendData {
        int map_id = 0;
        int shop_item_id = 0;
        int quantity = 0;
        FIELDS(map_id, shop_item_id, quantity)
    };

    struct DecoInfo {
        int id = 0;
        int decoparts_id = 0;
        FIELDS(id, decoparts_id)
    };

    struct Response {
        UserInfo User_info;
        std::vector<DecoInfo> Deco_list;
        FIELDS(User_info, Deco_list)
    };
};

/// Takes the new balances from the answer. The sender adds what was bought, and takes the crystals. What was bought is
/// the point of the call: an answer without the player's record takes PRICE off the wallet, as the server has.
class NetworkRequestShopBuy : public NetworkRequest<NWShopBuy> {
public:
    NetworkRequestShopBuy(int mapId, int itemId, int quantity, CallPrice price, int cityId = 0)
        : NetworkRequest(mapId, itemId, quantity), m_CityId(cityId) {
        SetPrice(price);
    }

private:
    void Perther(const Response& answer) override;
    void ReportUsage() const;

    int m_CityId;
};
