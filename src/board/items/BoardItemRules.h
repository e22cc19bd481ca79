#pragma once

#include "data/defs/GameDefs.h"

/// What each board item does to the dice and to the map.
namespace BoardItemRules {

struct DiceSetup {
    GameDefs::DiceType type = GameDefs::DiceType::Default;
    int count = 1;
    int fixedValue = 1;
};

bool ChangesDice(int itemId);
/// One plain die for an item that does not change the dice.
DiceSetup DiceFor(int itemId);

/// The rival's effects need not be owned, and do not count as the turn's item.
bool MustBeOwned(int itemId);
bool EndsOnArrival(int itemId);
/// The item that cannot be in force together with this one; the item itself when there is none.
int OppositeOf(int itemId);

/// Both do nothing while there is no map.
void ApplyToMap(int itemId);
void TakeOffMap(int itemId);

} // namespace BoardItemRules
