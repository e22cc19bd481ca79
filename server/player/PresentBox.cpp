#include "server/player/PresentBox.h"

#include "server/core/Game.h"

#include <algorithm>
#include <optional>

namespace server {
namespace {

constexpr auto OutfitShopStock = "master_cordeshopitems";
constexpr int SingleEntry = 0;
/// Coins and diamonds, by the stock's price type.
constexpr std::array OutfitShopCurrencies = {RewardType::Coin, RewardType::Diamond};
constexpr auto InPlaceOfAHeldOutfit = "もう持っているコーデのかわりのごほうびです";

/// Whether a present of this outfit part could never be received: the player holds it already, or a copy of it waits
/// in the box.
bool IsHeldOrWaiting(Player& player, const Reward& reward) {
    if (Held(player, reward.type, reward.id) >= Cap(player, reward.type, reward.id)) return true;
    return std::ranges::any_of(player.State<PresentBox>().presents, [&](const Present& present) {
        return present.reward.type == reward.type && present.reward.id == reward.id;
    });
}

/// What the outfit shop asks for the part on its own, or none when the shop does not sell it so.
std::optional<Reward> ShopPriceOf(Player& player, int part) {
    for (const Json& entry : player.game.tables.Rows(OutfitShopStock)) {
        if (entry.value("Type", -1) != SingleEntry || entry.value("Id", 0) != part) continue;
        const int priceType = entry.value("PriceType", -1);
        if (priceType < 0 || priceType >= std::ssize(OutfitShopCurrencies)) return std::nullopt;
        return Reward{OutfitShopCurrencies.at(priceType), 0, entry.value("Price", 0)};
    }
    return std::nullopt;
}

} // namespace

std::optional<Reward> SendPresent(Player& player, const Reward& reward, const std::string& message, int textId) {
    PresentBox& box = player.State<PresentBox>();
    if (reward.type == RewardType::OutfitPart && IsHeldOrWaiting(player, reward)) {
        // A second copy of an outfit could never be received: what the shop asks for it takes its place.
        const std::optional<Reward> price = ShopPriceOf(player, reward.id);
        if (price) box.presents.push_back({++box.lastId, *price, InPlaceOfAHeldOutfit, 0, player.game.now});
        return price;
    }
    box.presents.push_back({++box.lastId, reward, message, textId, player.game.now});
    return reward;
}

} // namespace server
