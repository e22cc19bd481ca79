#pragma once

#include "data/master/records/MasterCordeShopItemsData.h"
#include "engine/util/DateTime.h"
#include "net/NetworkRequest.h"

// The calls of the outfit shop: what is on sale to this player, and buying a cart of it.

struct NWCordeShopListGet {
    static constexpr auto Path = "corde/shop/list";
    static constexpr std::array Required = {"List"};
    using SendData = NoFields;

    /// An entry whose part, kind or price cannot be read is not offered: it would be sold for a price, or grant a
    /// part, that the server does not.
    struct ItemInfo {
        static constexpr std::array OfferKeys = {"item_id", "item_type", "price_type", "price_value"};
        int corde_shop_id = 0;
        int item_id = 0; ///< A part, or a series for a series entry.
        std::string description;
        MasterData::MasterCordeShopItemsData::ItemType item_type{};
        int priority = 0;
        MenuDefs::PaymentType price_type{};
        int price_value = 0;
        int limit_num = 0;
        int sele_type = 0;
        int sale_value = 0;
        std::string exist_start_date;
        std::string exist_end_date;
        std::string week_day;
        std::string month_day;
        std::string open_time;
        std::string close_time;
        std::string biginner_hour;
        bool is_having = false;
        bool is_new = false;
        bool is_sale = false;
        bool is_limited = false;
        FIELDS(corde_shop_id, item_id, description, item_type, priority, price_type, price_value, limit_num, sele_type,
               sale_value, exist_start_date, exist_end_date, week_day, month_day, open_time, close_time, biginner_hour,
               is_having, is_new, is_sale, is_limited)
    };

    struct Response {
        std::vector<ItemInfo> corde_list;

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("List", corde_list);
        }
    };

    /// The lineup as the shop lists it, dated by the game's clock when the answer arrives. Empty after a failure.
    struct Result {
        std::vector<MasterData::MasterCordeShopItemsData> items_list;

        Result() = default;
        explicit Result(const Response& answer);
    };
};

using NetworkRequestCordeShopListGet = NetworkRequest<NWCordeShopListGet>;

/// The entries that the player does not own yet, in the server's order. An entry counts as new for a week from the
/// start of its sale, and as limited while it has an end.
std::vector<MasterData::MasterCordeShopItemsData> CordeShopLineup(const NWCordeShopListGet::Response& answer,
                                                                  engine::DateTime now);

struct NWCordeShopBuy {
    static constexpr auto Path = "corde/shop/buy";
    using Response = NoFields;

    struct SendData {
        std::vector<int> corde_shop_ids;
        FIELDS(corde_shop_ids)
    };
};

using NetworkRequestCordeShopBuy = NetworkRequestOnce<NWCordeShopBuy>;
