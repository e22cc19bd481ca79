#pragma once

#include "data/defs/MenuDefs.h"

#include <string>

/// An amount of one item that the player has gained or, when it is negative, lost.
struct ItemGain {
    std::string PictureName() const;
    const char* SoundName() const;
    /// The amount with its sign.
    std::string ValueText() const;
    const char* ImpactTemplateName() const;
    const char* AnimationName() const;

    /// Adds moves, items, crystals and event points to the player's data, and tells the missions of the gain. Coins,
    /// apples and diamonds are not added.
    void Book() const;

    MenuDefs::ItemType type = MenuDefs::ItemType::None;
    int id = 0;
    int value = 0;
};
