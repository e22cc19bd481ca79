/*
 * Pays the tally out as presents and answers with a JSON record of it. That record is kept in the
 * tally itself, so a repeated call on the same game day returns it before anything is drawn or
 * sent.
 */
#include "server/player/FriendBonus.h"

#include "server/player/Neighbours.h"
#include "server/player/PresentBox.h"

namespace server {
namespace {

constexpr int FriendBonusPresentText = 10;

void PayIfAny(Player& player, RewardType type, int count) {
    if (count > 0) SendPresent(player, {type, 0, count}, "", FriendBonusPresentText);
}

} // namespace

Json TakeFriendBonus(Player& player) {
    FriendBonusTally& tally = player.State<FriendBonusTally>();
    const int today = GameDay(player.game.now);
    if (tally.paidOn == today && tally.paid.is_object()) return tally.paid;
    // Has to come before the payments and the record, because it adds to the same tally that they
    // read.
    LetNeighboursCallOn(player);
    PayIfAny(player, RewardType::FriendPoint, tally.friendPoints);
    PayIfAny(player, RewardType::Coin, tally.harvestCoins);
    PayIfAny(player, RewardType::Apple, tally.harvestApples);
    const Json bonus = {{"user_id", player.id},
                        {"purrel_coins_num", tally.harvestCoins},
                        {"apples_num", tally.harvestApples},
                        {"good_count", tally.goodCount},
                        {"contact_count", tally.contactCount},
                        {"friend_point", tally.friendPoints},
                        {"harvest_friend_count", tally.harvestCount},
                        {"update_date", ""},
                        {"create_date", ""},
                        {"delete_flag", tally.friendRemoved ? 1 : 0}};
    // The reset also wipes paidOn and paid, so both are set after it, from the record that has
    // already copied the counts.
    tally = {};
    tally.paidOn = today;
    tally.paid = bonus;
    return bonus;
}

} // namespace server
