#include "server/player/Effects.h"

#include "server/player/Holdings.h"

namespace server {

void StartEffect(Player& player, EffectUser user, int item) {
    int turns = player.game.tables.Row("master_boarditems", item).value("DurationTime", 0);
    if (user != EffectUser::Player && turns >= 0) ++turns;
    // What the game imposes uses up a copy that the player holds, as the client counts it; the player's own use has
    // paid for it already.
    if (user != EffectUser::Player) {
        std::map<int, int>& held = player.State<Inventory>().boardItems;
        if (const auto copies = held.find(item); copies != held.end() && copies->second > 0) --copies->second;
    }

    std::vector<Effect>& inForce = player.State<Effects>().inForce;
    std::erase_if(inForce, [user](const Effect& effect) { return effect.use_type == user; });
    if (turns != 0) inForce.push_back({user, item, turns});
}

bool IsInForce(Player& player, int item) {
    return std::ranges::count(player.State<Effects>().inForce, item, &Effect::item_id) > 0;
}

} // namespace server
