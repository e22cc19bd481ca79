#pragma once

#include "data/master/records/MasterGameMoneyShopItemsData.h"
#include "net/NetworkRequest.h"

// The calls of the currency shop: its three lineups, its three purchases, and the player's birth month with the
// month's spending.

/// The marks of the shop's four tabs, in the order of its tabs.
struct TabMarks {
    std::vector<int> tab_sale;
    std::vector<int> tab_limit;
    FIELDS(tab_sale, tab_limit)
};

struct NWGlobalShopLineup {
    static constexpr auto Path = "gshop/list";
    using SendData = NoFields;

    /// One diamond or coin pack. A pack whose kind, price or contents cannot be read is not offered: it would be
    /// sold, or credited, as the server does not.
    struct LineupInfo {
        static constexpr std::array OfferKeys = {"category",   "payment_type", "price",
                                                 "base_value", "bonus_value",  "sale_type"};
        int shop_contents_id = 0;
        int icon_id = 0;
        int platform = 0;
        int sort = 0;
        GameMoneyDefs::Category category{};
        GameMoneyDefs::PaymentType payment_type{};
        int price = 0;
        int base_value = 0;
        int bonus_value = 0;
        int sale_type = 0;
        int sale_value = 0;
        std::string store_id;
        std::string exist_start_date;
        std::string exist_end_date;
        std::string week_day;
        std::string month_day;
        std::string open_time;
        std::string close_time;
        int biginner_hour = 0;
        int use_name_id = 0;
        bool buy_enable = false;
        int buy_num = 0;
        int rest_buy = 0;
        int limit_num = 0;
        FIELDS(shop_contents_id, icon_id, platform, sort, category, payment_type, price, base_value, bonus_value,
               sale_type, sale_value, store_id, exist_start_date, exist_end_date, week_day, month_day, open_time,
               close_time, biginner_hour, use_name_id, buy_enable, buy_num, rest_buy, limit_num)
    };

    struct Response : TabMarks {
        std::vector<LineupInfo> List;
        FIELDS(List, tab_sale, tab_limit)
    };
};

using NetworkRequestGlobalShopLineup = NetworkRequest<NWGlobalShopLineup>;

/// The packs of a lineup as the shop lists them: diamonds apart from the rest, each in the answer's order.
struct GlobalShopPacks {
    std::vector<MasterData::MasterGameMoneyShopItemsData> gem_lineup_list;
    std::vector<MasterData::MasterGameMoneyShopItemsData> coin_lineup_list;

    static GlobalShopPacks Of(const NWGlobalShopLineup::Response& answer);
    static MasterData::MasterGameMoneyShopItemsData ToPack(const NWGlobalShopLineup::LineupInfo& info);
};

struct NWRecommendShopLineup {
    static constexpr auto Path = "gshop/recommend/list";
    using SendData = NoFields;

    /// One recommended set. A set whose price cannot be read is not offered.
    struct LineupInfo {
        static constexpr std::array OfferKeys = {"set_id", "price_type", "price_value"};
        int shop_contents_id = 0;
        int icon_id = 0;
        int set_id = 0;
        int priority = 0;
        int sort = 0;
        std::string description;
        int price_type = 0; ///< 0 coins, 1 diamonds.
        int price_value = 0;
        int limit_num = 0;
        int sale_type = 0;
        int sale_value = 0;
        std::string exist_start_date;
        std::string exist_end_date;
        std::string week_day;
        std::string month_day;
        std::string open_time;
        std::string close_time;
        std::string biginner_hour;
        bool buy_enable = false;
        int buy_num = 0;
        int rest_buy = 0;
        FIELDS(shop_contents_id, icon_id, set_id, priority, sort, description, price_type, price_value, limit_num,
               sale_type, sale_value, exist_start_date, exist_end_date, week_day, month_day, open_time, close_time,
               biginner_hour, buy_enable, buy_num, rest_buy)
    };

    /// One thing in a set, by the number of its reward type. A thing that cannot be read is not listed, nor given.
    struct SetInfo {
        static constexpr std::array OfferKeys = {"category", "item_id", "count"};
        int set_id = 0;
        int category = 0;
        int item_id = 0;
        int count = 0;
        FIELDS(set_id, category, item_id, count)
    };

    struct Response : TabMarks {
        std::vector<LineupInfo> recommend_lineup_list;
        std::vector<SetInfo> recommend_set_contents;

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("List", recommend_lineup_list);
            visitor("SetContents", recommend_set_contents);
            TabMarks::VisitFields(visitor);
        }
    };
};

using NetworkRequestRecommendShopLineup = NetworkRequest<NWRecommendShopLineup>;

struct NWBenriitemShopLineup {
    static constexpr auto Path = "gshop/utility/list";
    using SendData = NoFields;

    /// One handy item: so many of one thing. An item whose contents or price cannot be read is not offered.
    struct LineupInfo {
        static constexpr std::array OfferKeys = {"category", "item_id", "count", "price_type", "price_value"};
        int shop_contents_id = 0;
        int icon_id = 0;
        int priority = 0;
        int sort = 0;
        int category = 0;
        int item_id = 0;
        int count = 0;
        std::string description;
        int price_type = 0;
        int price_value = 0;
        int limit_num = 0;
        std::string limit_interval_date;
        int sale_type = 0;
        int sale_value = 0;
        std::string exist_start_date;
        std::string exist_end_date;
        std::string week_day;
        std::string month_day;
        std::string open_time;
        std::string close_time;
        std::string biginner_hour;
        bool buy_enable = false;
        int buy_num = 0;
        int rest_buy = 0;
        FIELDS(shop_contents_id, icon_id, priority, sort, category, item_id, count, description, price_type,
               price_value, limit_num, limit_interval_date, sale_type, sale_value, exist_start_date, exist_end_date,
               week_day, month_day, open_time, close_time, biginner_hour, buy_enable, buy_num, rest_buy)
    };

    struct Response : TabMarks {
        std::vector<LineupInfo> benriitem_lineup_list;

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("List", benriitem_lineup_list);
            TabMarks::VisitFields(visitor);
        }
    };
};

using NetworkRequestBenriitemShopLineup = NetworkRequest<NWBenriitemShopLineup>;

struct NWGlobalShopBuyCoin {
    static constexpr auto Path = "gshop/buy/coin";
    using Response = NoFields;

    struct SendData {
        int shop_contents_id = 0;
        FIELDS(shop_contents_id)
    };
};

using NetworkRequestGlobalShopBuyCoin = NetworkRequestOnce<NWGlobalShopBuyCoin>;

/// Tells the server that the store has sold a diamond pack, so that it credits the diamonds and counts the payment
/// towards the month's total.
struct NWGlobalShopBuyGem {
    static constexpr auto Path = "gshop/buy/gem";
    using Response = NoFields;
    using SendData = NWGlobalShopBuyCoin::SendData;
};

using NetworkRequestGlobalShopBuyGem = NetworkRequestOnce<NWGlobalShopBuyGem>;

struct NWRecommendBuy {
    static constexpr auto Path = "gshop/recommend/buy";
    using Response = NoFields;

    struct SendData {
        int shop_contents_id = 0;
        int count = 0;
        FIELDS(shop_contents_id, count)
    };
};

using NetworkRequestRecommendBuy = NetworkRequestOnce<NWRecommendBuy>;

struct NWBenriitemBuy {
    static constexpr auto Path = "gshop/utility/buy";
    using Response = NoFields;
    using SendData = NWRecommendBuy::SendData;
};

using NetworkRequestBenriitemBuy = NetworkRequestOnce<NWBenriitemBuy>;

struct NWBirthdayCheck {
    static constexpr auto Path = "gshop/birthday/check";
    /// The month's limit is counted from these: one that cannot be read keeps what the device holds.
    static constexpr std::array Kept = {"BirthYear", "BirthdMonth", "Age", "Total"};
    using SendData = NoFields;

    struct Response {
        int birth_year = 0;
        int birth_month = 0;
        int age = 0;
        int total = 0; ///< This month's payments for diamonds, in yen.

        template <class Visitor>
        void VisitFields(Visitor&& visitor) {
            visitor("BirthYear", birth_year);
            visitor("BirthdMonth", birth_month);
            visitor("Age", age);
            visitor("Total", total);
        }
    };
};

/// Writes the birth month, the age and the month's payments into the profile.
struct NetworkRequestBirthdayCheck : NetworkRequest<NWBirthdayCheck> {
    void Perther(const Response& answer) override;
};

struct NWBirthdaySet {
    static constexpr auto Path = "gshop/birthday/set";
    using Response = NoFields;

    struct SendData {
        int year = 0;
        int month = 0;
        FIELDS(year, month)
    };
};

using NetworkRequestBirthdaySet = NetworkRequestOnce<NWBirthdaySet>;
