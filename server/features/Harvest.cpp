// Harvests of decorations: on the own map, where the owner takes all, and on a friend's, where a visitor takes a
// tenth of a few.
#include "server/Feature.h"
#include "server/player/FriendBonus.h"
#include "server/player/Neighbours.h"
#include "server/player/Turns.h"

namespace server {
namespace {

constexpr int ReapAllItem = 100052;
constexpr int CoinItem = 100001;
constexpr int AppleItem = 100002;
constexpr int VisitorShare = 10;
/// The rival's roulette card that eats what has ripened.
constexpr int HarvestLostItem = 100111;

/// A coin harvest grows by the outfit's share, rounded up to a whole coin, in single precision as the client does.
int WithOutfit(Player& player, int item, int amount) {
    if (amount == 0) return 0;
    if (item == CoinItem) {
        constexpr float Hundred = 100;
        const float multiplier = static_cast<float>(CoinHarvestPercent(player)) / Hundred;
        const float hundredths = static_cast<float>(amount) * Hundred * multiplier;
        amount = static_cast<int>(hundredths / Hundred) + (std::fmod(hundredths, Hundred) > 0 ? 1 : 0);
    }
    return amount + EventHarvestBonus(player, item);
}

Json Harvest(Call& call) {
    Player& player = call.Caller();
    if (call.Int("is_auto") == 1) Spend(player, {RewardType::BoardItem, ReapAllItem, 1});
    std::set<int> done;
    for (const int id : call.Ints("id_list")) {
        Decoration& decoration = player.State<Decorations>().Get(id);
        Require(decoration.IsPlaced());
        if (!done.insert(id).second) continue;
        const Yield ripe = RipeYield(call.game, decoration);
        if (ripe.amount == 0) continue;
        GrantUpToCap(player, Reward::OfItem(ripe.item, WithOutfit(player, ripe.item, ripe.amount)));
        decoration.harvestedAt = call.game.now;
    }
    // The client restarted the clocks at the taps, a moment before this; it restarts them again at this second.
    return {{"User_info", UserInfo(player)}, {"harvest_date", FormatTime(call.game.now)}};
}

Json HarvestAsVisitor(Call& call) {
    Player& visitor = call.Caller();
    Player* host = call.game.FindPlayer(std::atoi(call.Text("friend_user_id").c_str()));
    Require(host != nullptr && host != &visitor);
    Require(visitor.State<Friendships>().friends.contains(host->id));
    std::vector<int>& harvested = visitor.State<VisitHarvests>().On(host->id, call.game.now);
    const bool isFirstToday = harvested.empty();
    FriendBonusTally& hosts = host->State<FriendBonusTally>();
    for (const int id : call.Ints("id_list")) {
        if (std::ranges::count(harvested, id) > 0) continue;
        Require(std::ssize(harvested) < VisitHarvests::MaxPerHost);
        const Decoration& decoration = host->State<Decorations>().Get(id);
        Require(decoration.IsPlaced());
        const Yield ripe = RipeYield(call.game, decoration);
        Require(ripe.item == CoinItem || ripe.item == AppleItem);
        Require(ripe.amount > 0);
        const int share = (ripe.amount + VisitorShare - 1) / VisitorShare;
        GrantUpToCap(visitor, Reward::OfItem(ripe.item, share));
        // The host gets as much again with his next daily friend bonus.
        (ripe.item == CoinItem ? hosts.harvestCoins : hosts.harvestApples) += share;
        harvested.push_back(id);
    }
    if (isFirstToday && !harvested.empty()) ++hosts.harvestCount;
    Json info = UserInfo(visitor);
    // The client finds the visited player by this id.
    info["user_id"] = std::to_string(host->id);
    return {{"User_info", info}, {"HarvestDecoIdList", harvested}};
}

// The client empties every placed decoration too, once the roulette has been shown, as of the answer's play date, so
// that the next harvests agree.
void LoseRipeHarvests(Player& player, int item) {
    if (item != HarvestLostItem) return;
    for (Decoration& decoration : player.State<Decorations>().owned) {
        if (decoration.IsPlaced() && RipeYield(player.game, decoration).item != 0)
            decoration.harvestedAt = player.game.now;
    }
}

const OnRivalPenalty loseRipeHarvests("harvests", LoseRipeHarvests);

const Route routes[] = {
    {"deco/harvest", Harvest},
    {"friend/harvest", HarvestAsVisitor},
};

} // namespace
} // namespace server
