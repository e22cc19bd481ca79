#include "server/player/Effects.h"

namespace server {

void StartEffect(Player& player, EffectUser user, int item) {
    int turns = player.game.tables.Row("master_boarditems", item).value("DurationTime", 0);
    if (user != EffectUser::Player && turns >= 0) ++turns;

    std::vector<Effect>& inForce = player.State<Effects>().inForce;
    std::erase_if(inForce, [user](const Effect& effect) { return effect.use_type == user; });
    if (turns != 0) inForce.push_back({user, item, turns});
}

bool IsInForce(Player& player, int item) {
    return std::ranges::count(player.State<Effects>().inForce, item, &Effect::item_id) > 0;
}

} // namespace server
