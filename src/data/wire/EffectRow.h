#pragma once

#include "engine/core/Record.h"

#include <array>
#include <optional>

/// One board-item effect in force, as the server reports it.
///
/// A row that cannot be read whole keeps what the device holds of its effect, and is left out where the device holds
/// none: its defaults would end the effect (0 turns), or make it the game's and so end the game's other effect.
struct EffectRow {
    static constexpr auto IdKey = "item_id";
    static constexpr bool WaitsForAReadableRow = true;
    /// An effect without end has turns below zero.
    static constexpr std::array KeysBelowZero = {"remained_turn"};

    int use_type = 0; ///< Who caused it: 0 the system, 1 the player, 2 the rival.
    int item_id = 0;
    int remained_turn = 0;
    FIELDS(use_type, item_id, remained_turn)

    /// The effect of item ID in force on the device, if one is.
    static std::optional<EffectRow> Held(int id);
};
