#pragma once

#include "foundation/Engine.h"

/// Shows a used item flying from the player to its place on the HUD.
class ItemUseEffect : public Component {
public:
    static Ref<ItemUseEffect> Create(Vec3 from, Vec3 to);
    Routine ExecuteUpdater();
};
