/*
 * Builds two records that answers carry, the player's own figures and the counts for the badges.
 * UserInfo gathers its values from several of the player's states and changes none of the figures
 * itself, so it must be called after a call has booked its changes. Badges counts the waiting
 * presents and leaves the rest to the hooks of other features.
 */
#include "server/player/UserInfo.h"

#include "server/player/Board.h"
#include "server/player/Decorations.h"
#include "server/player/Holdings.h"
#include "server/player/Moves.h"
#include "server/player/Outfits.h"
#include "server/player/PresentBox.h"
#include "server/player/Profile.h"

namespace server {

Json UserInfo(Player& player) {
    const Profile& profile = player.State<Profile>();
    const Wallet& wallet = player.State<Wallet>();
    const Moves& moves = MovesOf(player);
    const int wornSet = player.State<Outfits>().wornSet;
    // Read once because it fills both the current and the highest value, which are thus equal in
    // each answer. The worn set likewise goes out under two keys.
    const int happyPoints = HappyPoints(player);
    return {
        {"user_id", std::to_string(player.id)},
        {"display_id", profile.displayId},
        {"mode", profile.mode},
        {"user_name", profile.name},
        {"mutter", profile.message},
        {"user_level", profile.level},
        {"exp_point", profile.exp},
        {"happy_point", happyPoints},
        {"happy_point_max", happyPoints},
        {"purrel_coins_num", wallet.coins},
        {"apples_num", wallet.apples},
        {"purrel_gems_num", wallet.gems},
        {"payment_gems_num", wallet.paidGems},
        {"dice_ticket_num", wallet.recoveryTickets},
        {"gacha_ticket", wallet.gachaTickets},
        {"friend_point", wallet.friendPoints},
        {"movable_count_remain", moves.count},
        {"movable_count_max", moves.maximum},
        {"last_movable_count_update", FormatTime(moves.countedFrom)},
        {"last_goal_shuffle_date", FormatTime(player.State<Board>().shuffledAt)},
        {"current_coordi_no", wornSet},
        {"corde_set_id", wornSet},
        {"current_world_no", profile.world},
        {"tutorial_num", profile.tutorialNumber},
        {"tutorial_end", profile.isTutorialFinished ? 1 : 0},
        {"update_date", FormatTime(profile.lastLoginAt)},
    };
}

Json Badges(Player& player) {
    // The keys that features set start with empty values, so the answer has them even when no hook
    // does.
    Json badges = {
        {"present", player.State<PresentBox>().presents.size()}, {"friend", 0}, {"gacha_free", Json::array()}};
    OnCountBadges::RunAll(player, badges);
    return badges;
}

} // namespace server
