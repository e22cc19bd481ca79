// The outfit shop: single parts and whole series, of which a player is sold what they do not own yet.

#include "server/Feature.h"

namespace server {
namespace {

constexpr auto StockTable = "master_cordeshopitems";
constexpr int SingleEntry = 0;
/// Coins and diamonds, by the stock's price type. The shop takes no apples.
constexpr std::array Currencies = {RewardType::Coin, RewardType::Diamond};
/// How long ago an entry that the stock calls new went on sale, and since when the others have been.
constexpr Time NewSince = 2 * Day;
constexpr auto LongSince = "2020-01-01 00:00:00";

std::vector<int> PartsOf(Game& game, int seriesId) {
    std::vector<int> parts;
    for (const int part :
         game.tables.Row("master_cordeseriese", seriesId).value("CategoryElementId", std::vector<int>())) {
        if (part != 0) parts.push_back(part);
    }
    return parts;
}

bool Owns(Player& player, int part) {
    return Held(player, RewardType::OutfitPart, part) > 0;
}

bool OwnsAll(Player& player, const Json& entry) {
    const int id = entry.value("Id", 0);
    if (entry.value("Type", 0) == SingleEntry) return Owns(player, id);
    return std::ranges::all_of(PartsOf(player.game, id), [&](int part) { return Owns(player, part); });
}

Json Describe(Player& player, const Json& entry) {
    const int id = entry.value("Id", 0);
    const bool isNew = entry.value("IsNew", false);
    return {{"corde_shop_id", id},
            {"item_id", id},
            {"description", ""},
            {"item_type", entry.value("Type", 0)},
            {"priority", 0},
            {"price_type", entry.value("PriceType", 0)},
            {"price_value", entry.value("Price", 0)},
            {"limit_num", 0},
            {"sele_type", 0},
            {"sale_value", 0},
            {"exist_start_date", isNew ? FormatTime(player.game.now - NewSince) : LongSince},
            {"exist_end_date", entry.value("LimitedEndTime", "")},
            {"is_having", OwnsAll(player, entry)},
            {"is_new", isNew},
            {"is_sale", false},
            {"is_limited", !entry.value("LimitedEndTime", "").empty()}};
}

Json List(Call& call) {
    Json entries = Json::array();
    for (const Json& entry : call.game.tables.Rows(StockTable)) {
        if (entry.value("PriceType", 0) >= std::ssize(Currencies)) continue;
        entries.push_back(Describe(call.Caller(), entry));
    }
    return {{"List", entries}};
}

/// Parts are bought one by one: the client puts a series in its cart as its parts.
Json Buy(Call& call) {
    Player& player = call.Caller();
    std::array<int, Currencies.size()> totals{};
    std::set<int> parts;
    for (const int shopId : call.Ints("corde_shop_ids")) {
        const Json& entry = call.game.tables.Row(StockTable, shopId);
        Require(entry.value("Type", 0) == SingleEntry, Status::InvalidRequest);
        Require(parts.insert(shopId).second && !Owns(player, shopId));
        const int currency = entry.value("PriceType", 0);
        Require(currency >= 0 && currency < std::ssize(Currencies), Status::InvalidRequest);
        totals[currency] += entry.value("Price", 0);
    }
    Require(!parts.empty(), Status::InvalidRequest);
    for (size_t currency = 0; currency < Currencies.size(); ++currency) {
        Spend(player, {Currencies[currency], 0, totals[currency]});
    }
    for (const int part : parts) {
        Require(Grant(player, {RewardType::OutfitPart, part, 1}));
    }
    return Json::object();
}

const Route routes[] = {
    {"corde/shop/list", List},
    {"corde/shop/buy", Buy},
};

} // namespace
} // namespace server
