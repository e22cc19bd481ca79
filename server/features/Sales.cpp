// Selling decorations, apples and crystals for coins, and what each of them fetches.
#include "server/Feature.h"

#include <cmath>
#include <set>

namespace server {
namespace {

/// The client's numbers for what is priced.
constexpr int AppleCategory = 2;
constexpr int CrystalCategory = 5;
/// The row of the control parameters that holds the coins for one apple.
constexpr int ApplePriceParameter = 3;
/// A thing sells for half of what the shops ask for it.
constexpr float ResaleShare = 0.5f;

/// Half the shop price, as the decoration's detail shows it; 0 for what no shop sells.
int ResalePrice(Game& game, int masterId) {
    const Json* goods = game.tables.Find("master_shopitems", masterId);
    if (!goods) return 0;
    return static_cast<int>(std::fabs(static_cast<float>(goods->value("PayValue", 0)) * ResaleShare));
}

int ApplePrice(Game& game) {
    return game.tables.Row("master_game_control_parameters", ApplePriceParameter).value("Value", 0);
}

/// Refuses a copy that stands on the land, is not for sale, or that nobody would pay for.
int PriceOfCopy(Player& player, const Decoration& decoration) {
    Require(!decoration.IsPlaced());
    Require(!player.game.tables.Row("master_decoparts", decoration.masterId).value("NotForSale", false));
    const int price = ResalePrice(player.game, decoration.masterId);
    Require(price > 0);
    return price;
}

Json SellDecorations(Call& call) {
    Player& player = call.Caller();
    Decorations& decorations = player.State<Decorations>();
    const std::vector<int> ids = call.Ints("id_list");
    const bool isPreview = call.Int("preview") == 1;
    Require(!ids.empty() && std::set<int>(ids.begin(), ids.end()).size() == ids.size(), Status::InvalidRequest);

    Json sold = Json::array();
    int total = 0;
    for (const int id : ids) {
        const int price = PriceOfCopy(player, decorations.Get(id));
        sold.push_back({{"id", id}, {"price", price}});
        total += price;
    }
    if (!isPreview) {
        for (const int id : ids)
            decorations.Remove(id);
        Grant(player, {RewardType::Coin, 0, total});
    }
    return {{"User_info", UserInfo(player)}, {"SaleDecoList", sold}};
}

Json TellPrice(Call& call) {
    const int category = call.Int("category");
    const int item = call.Int("item_id");
    int price = 0;
    if (category == AppleCategory) price = ApplePrice(call.game);
    if (category == CrystalCategory) price = ResalePrice(call.game, item);
    Require(price > 0);
    return {{"Price", price}};
}

Json SellApples(Call& call) {
    Player& player = call.Caller();
    const int count = call.Int("count");
    Require(count > 0, Status::InvalidRequest);
    Spend(player, {RewardType::Apple, 0, count});
    const int price = ApplePrice(call.game) * count;
    Grant(player, {RewardType::Coin, 0, price});
    return {{"User_info", UserInfo(player)}, {"Price", price}};
}

Json SellCrystals(Call& call) {
    Player& player = call.Caller();
    const int crystal = call.Int("crystal_id");
    const int count = call.Int("count");
    Require(count > 0, Status::InvalidRequest);
    const int unitPrice = ResalePrice(call.game, crystal);
    Require(unitPrice > 0);
    Spend(player, {RewardType::Crystal, crystal, count});
    Grant(player, {RewardType::Coin, 0, unitPrice * count});
    return {{"User_info", UserInfo(player)},
            {"Price", unitPrice * count},
            {"CrystalId", crystal},
            {"CrystalNum", Held(player, RewardType::Crystal, crystal)}};
}

const Route routes[] = {
    {"deco/sale", SellDecorations},
    {"sale/price", TellPrice},
    {"sale/apple", SellApples},
    {"sale/crystal", SellCrystals},
};

} // namespace
} // namespace server
