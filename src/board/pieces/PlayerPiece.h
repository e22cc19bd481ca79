#pragma once

#include "foundation/Engine.h"
#include "foundation/Vector2i.h"

class AvatarCordeSelector;

/// The player's own piece on the board.
class PlayerPiece : public Component {
public:
    Ref<AvatarCordeSelector> cordeSelector() const;

    App::Vector2i Position;
};
