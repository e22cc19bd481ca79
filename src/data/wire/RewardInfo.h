#pragma once

#include "data/defs/GameDefs.h"
#include "engine/core/Record.h"

/// One reward of an answer, either granted or sent to the present box.
struct RewardInfo {
    GameDefs::RewardItemType category = GameDefs::RewardItemType::None;
    int item_id = 0;
    int count = 0;
    FIELDS(category, item_id, count)
};
