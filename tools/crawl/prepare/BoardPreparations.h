#pragma once

#include "tools/crawl/Preparation.h"

// The states that the board's windows need beyond what a new player holds.

/// A few of every board item, so that each kind can be used: the dice, the warps, the tickets, the ripening; and the
/// land harvested a moment ago, so that its decorations grow and a ripening has something to ripen.
Preparation BagOfBoardItems();
/// The rival is on the board, a step from the player, with no badge to drive it off.
Preparation RivalCloseBy();
/// A race to several destinations is under way, and the player stands a step from one of its cities.
Preparation RaceUnderWay();
/// Every region is open, as after long play, with crystals of each colour: the recycling shop trades.
Preparation EveryRegionOpen();
