#pragma once

#include "server/core/Game.h"

namespace server {

enum class EffectUser { System, Player, Rival };

/// A board item in force, under the names that the calls use.
struct Effect {
    EffectUser use_type = EffectUser::System;
    int item_id = 0;
    int remained_turn = 0;

    STORED(Effect, use_type, item_id, remained_turn)
};

struct Effects {
    static constexpr auto Key = "effects";

    std::vector<Effect> inForce;
    int roadBlock = 0;

    STORED(Effects, inForce, roadBlock)
};

/// Starts ITEM's effect in place of the user's last one. What the game imposes comes at the end of a turn, and so
/// lasts a turn longer.
void StartEffect(Player& player, EffectUser user, int item);
bool IsInForce(Player& player, int item);

} // namespace server
