#pragma once

#include "foundation/Engine.h"

/// Anything that stands and walks on the board.
class CharacterPieceBase : public Component {
public:
    float HalfHeight() const;
};
