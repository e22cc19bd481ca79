// The currency shop: recommended sets, handy items, diamond packs sold by the store, and coin packs sold for diamonds.
// Diamond packs are limited by the player's age, month by month.

#include "server/Feature.h"
#include "server/player/EventPoints.h"
#include "server/player/Spending.h"

namespace server {
namespace {

constexpr auto PackTable = "master_gamemoneyshopitems";
constexpr auto SetTable = "recommended_sets";
constexpr auto HandyTable = "handy_items";

// The shop's tabs, in the order of tab_sale and tab_limit.
enum Tab { RecommendTab, HandyTab, DiamondTab, CoinTab, TabCount };

// Pack categories and payments, as in the pack table.
constexpr int CoinCategory = 1;
constexpr int DiamondCategory = 3;
constexpr int CashPayment = 0;
constexpr int DiamondPayment = 1;

constexpr int FirstBirthYear = 1900;

/// What a player may spend on diamonds in a month, by age.
struct SpendingBand {
    int upToAge;
    int monthlyYen;
};
constexpr SpendingBand SpendingBands[] = {{15, 5'000}, {19, 20'000}};

/// How often each recommended set or handy item has been bought, by its contents id.
struct ShopPurchases {
    static constexpr auto Key = "currency_shop";

    std::map<int, int> bought;

    /// Looking writes nothing, so that showing the shop is no change of what is stored.
    int BoughtOf(int id) const {
        const auto found = bought.find(id);
        return found != bought.end() ? found->second : 0;
    }

    STORED(ShopPurchases, bought)
};

bool MayPay(Spending& spending, Time now, int yen) {
    const int age = spending.AgeAt(now);
    for (const SpendingBand& band : SpendingBands) {
        if (age <= band.upToAge) return spending.PaidInMonthOf(now) + yen <= band.monthlyYen;
    }
    return true;
}

RewardType CurrencyOf(int priceType) {
    Require(priceType == 0 || priceType == 1, Status::InvalidRequest);
    return priceType == 0 ? RewardType::Coin : RewardType::Diamond;
}

bool IsBuyable(const ShopPurchases& account, const Json& goods) {
    const int limit = goods.value("LimitNum", 0);
    return limit == 0 || account.BoughtOf(goods.value("Id", 0)) < limit;
}

/// A festival's goods are sold while it is open; goods that need every region open, such as the tickets to a
/// region, once they can be used.
bool IsOnOffer(Player& player, const Json& goods) {
    const bool needsAllRegions = goods.value("NeedsAllRegions", false);
    return IsOfferedNow(player.game, goods) && (!needsAllRegions || player.State<Board>().AreAllRegionsOpen());
}

/// The fields that sets and handy items share, for the lineup.
Json Offer(Game& game, const ShopPurchases& account, const Json& goods) {
    const int id = goods.value("Id", 0);
    const EventPeriod period = OfferPeriodOf(game, goods, "start", "end");
    const int limit = goods.value("LimitNum", 0);
    const int bought = account.BoughtOf(id);
    return {{"shop_contents_id", id},
            {"icon_id", goods.value("IconId", 0)},
            {"priority", goods.value("Priority", 0)},
            {"sort", goods.value("Priority", 0)},
            {"description", ""},
            {"price_type", goods.value("PriceType", 0)},
            {"price_value", goods.value("Price", 0)},
            {"limit_num", limit},
            {"sale_type", goods.value("SaleType", 0)},
            {"sale_value", goods.value("SaleValue", 0)},
            {"exist_start_date", period.start},
            {"exist_end_date", period.end},
            {"buy_enable", IsBuyable(account, goods)},
            {"buy_num", bought},
            {"rest_buy", limit == 0 ? 0 : limit - bought}};
}

/// Whether any row that a tab lists is on sale, and whether any is limited, for every tab.
struct Marks {
    std::array<int, TabCount> sale{};
    std::array<int, TabCount> limit{};

    void Note(Tab tab, const Json& row, const char* saleKey, const char* limitKey) {
        sale[tab] |= row.value(saleKey, 0) != 0 ? 1 : 0;
        limit[tab] |= row.value(limitKey, 0) != 0 ? 1 : 0;
    }
};

Marks MarksOf(Game& game) {
    Marks marks;
    for (const Json& row : game.tables.Rows(SetTable))
        marks.Note(RecommendTab, row, "SaleType", "LimitNum");
    for (const Json& row : game.tables.Rows(HandyTable))
        marks.Note(HandyTab, row, "SaleType", "LimitNum");
    for (const Json& pack : game.tables.Rows(PackTable)) {
        const Tab tab = pack.value("Category", 0) == DiamondCategory ? DiamondTab : CoinTab;
        marks.Note(tab, pack, "SaleType", "LimitNum");
    }
    return marks;
}

Json WithMarks(Game& game, Json answer) {
    const Marks marks = MarksOf(game);
    answer["tab_sale"] = marks.sale;
    answer["tab_limit"] = marks.limit;
    return answer;
}

Json ListPacks(Call& call) {
    Json packs = Json::array();
    for (const Json& pack : call.game.tables.Rows(PackTable)) {
        packs.push_back({{"shop_contents_id", pack.value("Id", 0)},
                         {"icon_id", pack.value("IconId", 0)},
                         {"platform", pack.value("Platform", 0)},
                         {"sort", pack.value("Id", 0)},
                         {"category", pack.value("Category", 0)},
                         {"payment_type", pack.value("PaymentType", 0)},
                         {"price", pack.value("Price", 0)},
                         {"base_value", pack.value("BaseValue", 0)},
                         {"bonus_value", pack.value("BonusValue", 0)},
                         {"sale_type", pack.value("SaleType", 0)},
                         {"sale_value", pack.value("SaleValue", 0)},
                         {"store_id", pack.value("StoreId", "")},
                         // The packs are always on sale, and carry no period.
                         {"exist_start_date", ""},
                         {"exist_end_date", ""},
                         {"use_name_id", pack.value("UseNameId", 0)},
                         {"buy_enable", pack.value("BuyEnable", false)},
                         {"buy_num", 0},
                         {"rest_buy", 0},
                         {"limit_num", pack.value("LimitNum", 0)}});
    }
    return WithMarks(call.game, {{"List", packs}});
}

Json ListSets(Call& call) {
    ShopPurchases& account = call.Caller().State<ShopPurchases>();
    Json sets = Json::array();
    Json contents = Json::array();
    for (const Json& set : call.game.tables.Rows(SetTable)) {
        if (!IsOnOffer(call.Caller(), set)) continue;
        sets.push_back(Offer(call.game, account, set));
        sets.back()["set_id"] = set.value("SetId", 0);
        for (const Json& content : set.value("Contents", Json::array())) {
            contents.push_back({{"set_id", set.value("SetId", 0)},
                                {"category", content[0]},
                                {"item_id", content[1]},
                                {"count", content[2]}});
        }
    }
    return WithMarks(call.game, {{"List", sets}, {"SetContents", contents}});
}

Json ListHandyItems(Call& call) {
    ShopPurchases& account = call.Caller().State<ShopPurchases>();
    Json items = Json::array();
    for (const Json& item : call.game.tables.Rows(HandyTable)) {
        if (!IsOnOffer(call.Caller(), item)) continue;
        items.push_back(Offer(call.game, account, item));
        items.back()["category"] = item.value("Category", 0);
        items.back()["item_id"] = item.value("ItemId", 0);
        items.back()["count"] = item.value("Count", 0);
        items.back()["limit_interval_date"] = "";
    }
    return WithMarks(call.game, {{"List", items}});
}

/// Takes the price of a set or handy item and counts the purchase. Only one is sold at a time.
void Charge(Call& call, const Json& goods) {
    Require(call.Int("count") == 1, Status::InvalidRequest);
    ShopPurchases& account = call.Caller().State<ShopPurchases>();
    Require(IsOnOffer(call.Caller(), goods) && IsBuyable(account, goods));
    Spend(call.Caller(), {CurrencyOf(goods.value("PriceType", 0)), 0, goods.value("Price", 0)});
    ++account.bought[goods.value("Id", 0)];
}

/// What does not fit goes to the present box, as the client expects of a purchase.
void Deliver(Player& player, int category, int id, int count) {
    Grant(player, {static_cast<RewardType>(category), id, count});
}

Json BuySet(Call& call) {
    const Json& set = call.game.tables.Row(SetTable, call.Int("shop_contents_id"));
    Charge(call, set);
    for (const Json& content : set.value("Contents", Json::array())) {
        Deliver(call.Caller(), content[0], content[1], content[2]);
    }
    return Json::object();
}

Json BuyHandyItem(Call& call) {
    const Json& item = call.game.tables.Row(HandyTable, call.Int("shop_contents_id"));
    Charge(call, item);
    Deliver(call.Caller(), item.value("Category", 0), item.value("ItemId", 0), item.value("Count", 0));
    return Json::object();
}

const Json& PackOf(Call& call, int category, int payment) {
    const Json& pack = call.game.tables.Row(PackTable, call.Int("shop_contents_id"));
    Require(pack.value("Category", 0) == category && pack.value("PaymentType", 0) == payment &&
            pack.value("BuyEnable", false));
    return pack;
}

int AmountOf(const Json& pack) {
    return pack.value("BaseValue", 0) + pack.value("BonusValue", 0);
}

Json BuyCoins(Call& call) {
    const Json& pack = PackOf(call, CoinCategory, DiamondPayment);
    Spend(call.Caller(), {RewardType::Diamond, 0, pack.value("Price", 0)});
    Require(Fits(call.Caller(), {RewardType::Coin, 0, AmountOf(pack)}));
    Grant(call.Caller(), {RewardType::Coin, 0, AmountOf(pack)});
    return Json::object();
}

/// The store has taken the money: the diamonds are credited as bought ones, and the payment counts for the month.
Json CreditDiamonds(Call& call) {
    Player& player = call.Caller();
    const Json& pack = PackOf(call, DiamondCategory, CashPayment);
    Spending& spending = player.State<Spending>();
    const int yen = pack.value("Price", 0);
    Require(spending.birthYear != 0 && MayPay(spending, call.game.now, yen));
    Require(Fits(player, {RewardType::Diamond, 0, AmountOf(pack)}));
    Grant(player, {RewardType::Diamond, 0, AmountOf(pack)});
    player.State<Wallet>().paidGems += AmountOf(pack);
    spending.PaidInMonthOf(call.game.now) += yen;
    return Json::object();
}

Json SetBirthMonth(Call& call) {
    Spending& spending = call.Caller().State<Spending>();
    const int year = call.Int("year");
    const int month = call.Int("month");
    Require(year >= FirstBirthYear && month >= 1 && month <= 12, Status::InvalidRequest);
    const std::string today = FormatTime(call.game.now, "%Y%m");
    Require(year * 100 + month <= std::stoi(today), Status::InvalidRequest);
    // The month is given once: what limits the spending cannot be changed afterwards.
    Require(spending.birthYear == 0);
    spending.birthYear = year;
    spending.birthMonth = month;
    return Json::object();
}

Json CheckBirthMonth(Call& call) {
    Spending& spending = call.Caller().State<Spending>();
    return {{"BirthYear", spending.birthYear},
            {"BirthdMonth", spending.birthMonth},
            {"Age", spending.AgeAt(call.game.now)},
            {"Total", spending.PaidInMonthOf(call.game.now)}};
}

const Route routes[] = {
    {"gshop/list", ListPacks},
    {"gshop/recommend/list", ListSets},
    {"gshop/utility/list", ListHandyItems},
    {"gshop/buy/coin", BuyCoins},
    {"gshop/buy/gem", CreditDiamonds},
    {"gshop/recommend/buy", BuySet},
    {"gshop/utility/buy", BuyHandyItem},
    {"gshop/birthday/set", SetBirthMonth},
    {"gshop/birthday/check", CheckBirthMonth},
};

} // namespace
} // namespace server
