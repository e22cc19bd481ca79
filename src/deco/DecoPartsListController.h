#pragma once

#include "foundation/Engine.h"

/// The list of the player's decorations in the footer.
class DecoPartsListController : public Component {
public:
    void Initialize();
    void Setup();
    void SetActive(bool isActive);
    Routine Open();
    Routine Close();
};
