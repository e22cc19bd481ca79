#pragma once

#include "foundation/Engine.h"

/// The icon of a board item that is in force, with the turns that it has left.
class ItemIconDisplay : public Component {
public:
    void Setup(int id, int leftTurn);
    void UpdateDataDisplay();
    void SetInteractable(bool isActive);
};
