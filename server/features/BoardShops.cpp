// The shops on the board: those of the cities, and the item shops.
#include "server/Feature.h"
#include "server/core/BoardMap.h"
#include "server/player/Effects.h"

namespace server {
namespace {

constexpr int ShopClosedItem = 100104;
constexpr int InflationItem = 100105;
constexpr int BargainItem = 100107;
constexpr int SecondPriceParameter = 1;
constexpr int BoardItemCategory = 2;
/// The board items of this type are the tickets to a region.
constexpr int WarpItemType = 3;
constexpr int MostInOneOrder = 999;
/// A city sells each player only a few of its rarest decorations.
constexpr int LimitedRarity = 4;
constexpr int SaleLimit = 3;
/// By the tables' number for the currency.
constexpr std::array Currencies = {RewardType::Coin, RewardType::Diamond, RewardType::Apple};

/// How many of each item a player has bought, by the shop's map id.
struct Purchases {
    static constexpr auto Key = "shop_purchases";

    std::map<int, std::map<int, int>> counts;

    STORED(Purchases, counts)
};

struct Offer {
    /// The row of the shop items' table.
    const Json& goods;
    int unlockRank = 0;
    int limit = 0;

    int Id() const { return goods.value("Id", 0); }
};

/// A ticket to a region can be used only once every region is open, and is sold no sooner.
bool CanUseYet(Player& player, const Json& goods) {
    const Json* item = player.game.tables.Find("master_boarditems", goods.value("Id", 0));
    const bool isTicket = item && item->value("ItemType", 0) == WarpItemType;
    return !isTicket || player.State<Board>().AreAllRegionsOpen();
}

std::vector<Offer> OffersOf(Player& player, const RouteCell& shop) {
    Game& game = player.game;
    std::vector<Offer> offers;
    if (shop.type == CellType::ItemShop) {
        for (const Json& goods : game.tables.Rows("master_shopitems")) {
            if (goods.value("Category", 0) == BoardItemCategory && CanUseYet(player, goods)) offers.push_back({goods});
        }
        return offers;
    }
    Require(shop.type == CellType::Station);
    for (const Json& item : game.tables.Row("master_city", shop.parameter).value("ShopItems", Json::array())) {
        const int id = item.value("Id", 0);
        const Json* decoration = game.tables.Find("master_decoparts", id);
        const bool isLimited = decoration && decoration->value("Rarity", 0) >= LimitedRarity;
        offers.push_back(
            {game.tables.Row("master_shopitems", id), item.value("UnlockRank", 0), isLimited ? SaleLimit : 0});
    }
    return offers;
}

/// Only the cities' prices follow the effects in force.
int PriceAt(Player& player, const RouteCell& shop, const Offer& offer) {
    int price = offer.goods.value("PayValue", 0);
    if (shop.type != CellType::Station) return price;
    if (IsInForce(player, InflationItem)) price *= 2;
    return IsInForce(player, BargainItem) ? (price + 1) / 2 : price;
}

Json Describe(Player& player, const RouteCell& shop, const Offer& offer) {
    Json crystals = Json::array();
    for (const Json& need : offer.goods.value("NeedElemList", Json::array())) {
        crystals.push_back({{"crystal_id", need.value("Id", 0)}, {"crystal_num", need.value("Value", 0)}});
    }
    return {{"shop_item_id", offer.Id()},
            {"category", offer.goods.value("Category", 0)},
            {"pay_type", offer.goods.value("PayType", 0)},
            {"pay_value", PriceAt(player, shop, offer)},
            {"have_extra_price", offer.goods.value("HaveExtraPrice", 0)},
            {"pay_type_ex", offer.goods.value("PayTypeEx", 0)},
            {"pay_value_ex", offer.goods.value("PayValueEx", 0)},
            {"unlock_rank", offer.unlockRank},
            {"sale_limit", offer.limit},
            {"buy_count", player.State<Purchases>().counts[shop.mapId][offer.Id()]},
            {"limited_time", 0},
            {"need_crystal_list", crystals}};
}

Json Lineup(Call& call) {
    const RouteCell& shop = RouteCellAt(call.game, call.Int("map_id"));
    Json lineup = Json::array();
    for (const Offer& offer : OffersOf(call.Caller(), shop)) {
        lineup.push_back(Describe(call.Caller(), shop, offer));
    }
    return {{"Lineup", lineup}};
}

/// A board item costs its second price once the player holds enough of it. No order may straddle the two prices.
bool HasSecondPrice(Player& player, const Offer& offer, int quantity) {
    if (offer.goods.value("HaveExtraPrice", 0) != 1) return false;
    const int threshold =
        player.game.tables.Row("master_game_control_parameters", SecondPriceParameter).value("Value", 0);
    const int held = Held(player, RewardType::BoardItem, offer.Id());
    Require(held >= threshold || held + quantity <= threshold);
    return held >= threshold;
}

void Charge(Player& player, const RouteCell& shop, const Offer& offer, int quantity) {
    const bool isSecond = HasSecondPrice(player, offer, quantity);
    const RewardType currency = Currencies.at(offer.goods.value(isSecond ? "PayTypeEx" : "PayType", 0));
    const int price = isSecond ? offer.goods.value("PayValueEx", 0) : PriceAt(player, shop, offer);
    Spend(player, {currency, 0, price * quantity});
    for (const Json& need : offer.goods.value("NeedElemList", Json::array())) {
        Spend(player, {RewardType::Crystal, need.value("Id", 0), need.value("Value", 0) * quantity});
    }
}

/// Gives the decorations that the purchase has made.
Json Deliver(Player& player, const Reward& goods) {
    const std::vector<Decoration>& owned = player.State<Decorations>().owned;
    const size_t firstNew = owned.size();
    Require(Grant(player, goods));
    Json made = Json::array();
    for (size_t index = firstNew; index < owned.size(); ++index) {
        made.push_back({{"id", owned[index].id}, {"decoparts_id", owned[index].masterId}});
    }
    return made;
}

Json Buy(Call& call) {
    Player& player = call.Caller();
    const RouteCell& shop = RouteCellAt(call.game, call.Int("map_id"));
    const int quantity = call.Int("quantity");
    const std::vector<Offer> offers = OffersOf(call.Caller(), shop);
    const auto offer = std::ranges::find(offers, call.Int("shop_item_id"), &Offer::Id);
    Require(offer != offers.end() && quantity >= 1 && quantity <= MostInOneOrder && !IsInForce(player, ShopClosedItem));

    int& bought = player.State<Purchases>().counts[shop.mapId][offer->Id()];
    bought += quantity;
    Require(offer->limit == 0 || bought <= offer->limit);
    Charge(player, shop, *offer, quantity);
    if (shop.type == CellType::Station) {
        const Board& board = player.State<Board>();
        Require(board.position == shop.mapId && board.RankOf(shop.parameter) >= offer->unlockRank);
        std::erase_if(player.State<Effects>().inForce,
                      [](const Effect& effect) { return effect.item_id == BargainItem; });
    }
    const Json decorations = Deliver(player, Reward::OfItem(offer->Id(), quantity));
    return {{"User_info", UserInfo(player)}, {"Deco_list", decorations}};
}

const Route routes[] = {{"shop/lineup", Lineup}, {"shop/buy", Buy}};

} // namespace
} // namespace server
