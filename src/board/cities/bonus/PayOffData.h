#pragma once

#include "data/defs/GameDefs.h"

/// One reward of an arrival, as shown and as paid.
struct PayOffData {
    /// Adds it to the player's holdings and counts it for the missions. Only currencies, crystals and board items are
    /// the client's to add.
    void PayOff() const;
    bool IsPayable() const;

    GameDefs::RewardItemType type = GameDefs::RewardItemType::None;
    int ItemId = 0;
    int ItemAmount = 0;
    bool IsPresent = false; ///< It waits in the present box.
};
