// The bonuses of the advert spots, each of which can be claimed once a day.

#include "server/Feature.h"

namespace server {
namespace {

// Shows the advert spots with their bonuses and hands out a bonus when it is claimed. A player's
// claims are stored together with the game day on which they were made. Both calls reach them
// through ClaimedToday, which first drops those of another day, so nothing has to reset them at
// the day's turn.
constexpr auto BonusTable = "advert_bonus";

struct Claims {
    static constexpr auto Key = "adverts";

    int day = 0;
    std::set<int> spots;

    STORED(Claims, day, spots)
};

std::set<int>& ClaimedToday(Call& call) {
    Claims& claims = call.Caller().State<Claims>();
    const int today = GameDay(call.game.now);
    // The game day turns at 04:00, so claims at 03:00 and 05:00 on one date belong to different
    // days.
    if (claims.day != today) claims = {today, {}};
    // This is the stored set itself, so what a caller inserts is saved with the player.
    return claims.spots;
}

Reward RewardOf(const Json& bonus) {
    return Reward::OfItem(bonus.at("ItemId"), bonus.at("Count"));
}

Json ContentsOf(const Json& bonus) {
    const Reward reward = RewardOf(bonus);
    return {
        {"cm_id", bonus.at("Id")}, {"category", reward.type}, {"item_id", bonus.at("ItemId")}, {"count", reward.count}};
}

Json Check(Call& call) {
    Json spots = Json::array();
    Json contents = Json::array();
    for (const Json& bonus : call.game.tables.Rows(BonusTable)) {
        spots.push_back(bonus.at("Id"));
        contents.push_back(ContentsOf(bonus));
    }
    // "isGet" is the list of the spots claimed today, not a flag.
    return {{"CMID", spots}, {"isGet", ClaimedToday(call)}, {"Contents", contents}};
}

Json Get(Call& call) {
    const int spot = call.Int("cm_id");
    const Json* bonus = call.game.tables.Find(BonusTable, spot);
    // The order matters: an unknown spot stops the test before it can be recorded, and insert
    // gives false for a spot already claimed today, which refuses the call before anything is
    // granted.
    Require(bonus != nullptr && ClaimedToday(call).insert(spot).second);
    Grant(call.Caller(), RewardOf(*bonus));
    return {{"Contents", Json::array({ContentsOf(*bonus)})}};
}

const Route routes[] = {{"cmbonus/check", Check}, {"cmbonus/get", Get}};

} // namespace
} // namespace server
