#pragma once

#include "foundation/Engine.h"

class AvatarCordeSelector;

/// The player's own piece on the board.
class PlayerPiece : public Component {
public:
    Ref<AvatarCordeSelector> cordeSelector() const;
};
