/*
 * Keeps the books of what a player holds. CountsOf and BalanceOf find the number behind a kind,
 * while decorations are kept in a state of their own; Held reads through them and Change writes
 * through them. Grants measure the room from Cap and Held before they call Change, and a reward
 * that does not fit is sent to the present box or, in GrantUpToCap, cut down. Change checks no
 * limit itself, so its callers must do so first.
 */
#include "server/player/Rewards.h"

#include "server/core/Refusal.h"
#include "server/player/Decorations.h"
#include "server/player/EventPoints.h"
#include "server/player/Holdings.h"
#include "server/player/Moves.h"
#include "server/player/PresentBox.h"

namespace server {
namespace {

struct IdRange {
    int first;
    int last;
    RewardType type;

    bool Contains(int id) const { return id >= first && id <= last; }
};

constexpr IdRange EventPointIds = {800'001, 899'999, RewardType::Crystal};
// The ranges do not overlap, so the order does not matter. An id in a gap, such as 100'005,
// becomes None in OfItem.
constexpr IdRange ItemIds[] = {
    {100'001, 100'001, RewardType::Coin},
    {100'002, 100'002, RewardType::Apple},
    {100'003, 100'003, RewardType::Diamond},
    {100'004, 100'004, RewardType::RecoveryTicket},
    {100'011, 199'999, RewardType::BoardItem},
    {400'001, 499'999, RewardType::Crystal},
    EventPointIds,
    {6'000'001, 6'999'999, RewardType::OutfitPart},
    {50'000'001, 79'999'999, RewardType::Decoration},
};

/// A festival's points count within its period, and every period lies within one of the game's months.
std::map<int, int>& ThisMonthsEventPoints(Player& player) {
    Inventory& inventory = player.State<Inventory>();
    const int month = GameMonth(player.game.now);
    if (inventory.eventPointsMonth != month) {
        // A month of 0 means that none was noted yet, so points already there are kept. Reading
        // through Held comes here too, and can therefore empty the points of an earlier month.
        if (inventory.eventPointsMonth != 0) inventory.eventPoints.clear();
        inventory.eventPointsMonth = month;
    }
    return inventory.eventPoints;
}

/// The counts by id of a kind that has ids, or null.
std::map<int, int>* CountsOf(Player& player, RewardType type, int id) {
    Inventory& inventory = player.State<Inventory>();
    switch (type) {
    case RewardType::Crystal: return EventPointIds.Contains(id) ? &ThisMonthsEventPoints(player) : &inventory.crystals;
    case RewardType::BoardItem: return &inventory.boardItems;
    case RewardType::OutfitPart: return &inventory.outfitParts;
    default: return nullptr;
    }
}

/// The balance of a currency, or null.
int* BalanceOf(Player& player, RewardType type) {
    Wallet& wallet = player.State<Wallet>();
    switch (type) {
    case RewardType::Coin: return &wallet.coins;
    case RewardType::Apple: return &wallet.apples;
    case RewardType::Diamond: return &wallet.gems;
    case RewardType::Dice: return &MovesOf(player).count;
    case RewardType::GachaTicket: return &wallet.gachaTickets;
    case RewardType::RecoveryTicket: return &wallet.recoveryTickets;
    case RewardType::FriendPoint: return &wallet.friendPoints;
    default: return nullptr;
    }
}

void Change(Player& player, RewardType type, int id, int amount) {
    if (amount == 0) return;
    if (auto* const counts = CountsOf(player, type, id)) (*counts)[id] += amount;
    if (int* const balance = BalanceOf(player, type)) *balance += amount;
    // A negative amount removes no decorations here, which is why Spend refuses them.
    for (int added = 0; type == RewardType::Decoration && added < amount; ++added) {
        player.State<Decorations>().Add(id, player.game.now);
    }
    // The hooks run after the count was raised, so they find the new total. Spending points does
    // not run them.
    if (type == RewardType::Crystal && EventPointIds.Contains(id) && amount > 0)
        OnEventPointsGained::RunAll(player, id);
}

int DecorationCap(const Decorations& decorations, int id) {
    // Room takes the held ones off again, so they are added here: with 3 of this kind held and 2
    // places free in all, the cap is at most 5 and the room at most 2.
    const int freePlaces = Decorations::MaxInAll - static_cast<int>(decorations.owned.size());
    return std::min(Decorations::MaxOfOneKind, decorations.CountOf(id) + freePlaces);
}

int Room(Player& player, const Reward& reward) {
    // Stays at 0 where more than the cap is held, since GrantUpToCap uses it as the upper bound of
    // a clamp from 0.
    return std::max(Cap(player, reward.type, reward.id) - Held(player, reward.type, reward.id), 0);
}

} // namespace

Reward Reward::OfItem(int id, int count) {
    const auto* const range = std::ranges::find_if(ItemIds, [id](const IdRange& ids) { return ids.Contains(id); });
    return {range != std::end(ItemIds) ? range->type : RewardType::None, id, count};
}

int Held(Player& player, RewardType type, int id) {
    if (type == RewardType::Decoration) return player.State<Decorations>().CountOf(id);
    // Looks the id up without adding an entry for one that the player lacks.
    if (const auto* const counts = CountsOf(player, type, id)) return counts->contains(id) ? counts->at(id) : 0;
    const int* const balance = BalanceOf(player, type);
    return balance ? *balance : 0;
}

bool IsEventPoint(int itemId) {
    return EventPointIds.Contains(itemId);
}

int Cap(Player& player, RewardType type, int id) {
    switch (type) {
    case RewardType::Coin:
    case RewardType::Diamond: return 9'999'999;
    case RewardType::FriendPoint: return 999'999;
    case RewardType::Dice:
    case RewardType::GachaTicket:
    case RewardType::RecoveryTicket: return 999;
    case RewardType::Crystal: return EventPointIds.Contains(id) ? 999'999'999 : 999;
    case RewardType::BoardItem: return 99;
    case RewardType::OutfitPart: return 1;
    case RewardType::Apple: return AppleCap(player);
    case RewardType::Decoration: return DecorationCap(player.State<Decorations>(), id);
    default: return 0;
    }
}

bool Fits(Player& player, const Reward& reward) {
    return reward.count <= Room(player, reward);
}

Delivery GrantOrSend(Player& player, const Reward& reward) {
    // With 9'999'990 coins, 9 more fit and are given. A reward of 20 goes to the box whole, where
    // GrantUpToCap would give 9 of it.
    if (Fits(player, reward)) {
        GrantUpToCap(player, reward);
        return {.isGranted = true};
    }
    // When all places are taken, the cap of a decoration that the player lacks is 0, so
    // decorations are named apart. Other kinds with a cap of 0 get neither a grant nor a present.
    if (Cap(player, reward.type, reward.id) > 0 || reward.type == RewardType::Decoration) {
        return {.present = SendPresent(player, reward, "持ちきれなかったアイテムです")};
    }
    return {};
}

bool Grant(Player& player, const Reward& reward) {
    return GrantOrSend(player, reward).isGranted;
}

Json RewardRow(const Reward& reward) {
    return {{"category", reward.type}, {"count", reward.count}, {"item_id", reward.id}};
}

void GrantAndList(Player& player, const Reward& reward, Json& answer) {
    const Delivery delivery = GrantOrSend(player, reward);
    if (delivery.isGranted) {
        answer["Reward"].push_back(RewardRow(reward));
    } else if (delivery.present) {
        answer["Present"].push_back(RewardRow(*delivery.present));
    }
}

int GrantUpToCap(Player& player, const Reward& reward) {
    const int given = std::clamp(reward.count, 0, Room(player, reward));
    Change(player, reward.type, reward.id, given);
    return given;
}

void Spend(Player& player, const Reward& price) {
    // A negative price would become a gain, as Change gets the count negated.
    Require(price.count >= 0 && price.type != RewardType::Decoration, Status::InvalidRequest);
    Require(Held(player, price.type, price.id) >= price.count, Status::NotEnough);
    Change(player, price.type, price.id, -price.count);

    Wallet& wallet = player.State<Wallet>();
    // Unpaid diamonds go first: of 100 with 30 paid, spending 60 leaves 40 and still 30 paid,
    // while spending 80 leaves 20, all of them paid.
    wallet.paidGems = std::min(wallet.paidGems, wallet.gems);
}

} // namespace server
