#pragma once

#include "data/defs/GameDefs.h"

#include <vector>

/// Decides a throw before the dice are shown. `cached` is a throw that was interrupted, which is repeated when it
/// fits the dice. Two dice never sum below 5, and three never below 7.
std::vector<int> DecideDiceValues(GameDefs::DiceType type, int diceCount, int fixedNum, const std::vector<int>& cached);
