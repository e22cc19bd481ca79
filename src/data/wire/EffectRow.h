#pragma once

#include "engine/core/Record.h"

/// One board-item effect in force, as the server reports it.
struct EffectRow {
    static constexpr auto IdKey = "item_id";
    int use_type = 0; ///< Who caused it: 0 the system, 1 the player, 2 the rival.
    int item_id = 0;
    int remained_turn = 0;
    FIELDS(use_type, item_id, remained_turn)
};
