#pragma once

#include "data/defs/GameDefs.h"
#include "engine/core/Record.h"

/// One reward of an answer, either granted or sent to the present box. A reward whose kind, item or count cannot be
/// read is left out: from its defaults it would grant an item 0, or the count of a row that the server did not send.
struct RewardInfo {
    static constexpr bool WaitsForAReadableRow = true;
    GameDefs::RewardItemType category = GameDefs::RewardItemType::None;
    int item_id = 0;
    int count = 0;
    FIELDS(category, item_id, count)
};
