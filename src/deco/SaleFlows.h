#pragma once

#include "data/defs/GameDefs.h"
#include "engine/scene/Routine.h"

/// Asks the server for the price of apples or of a crystal, and leads through the sell window and its result.
engine::Routine SellAtServerPrice(GameDefs::RewardItemType type, int itemId);
