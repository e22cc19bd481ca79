#include "board/pieces/CharacterPieceBase.h"

#include "foundation/NotBuilt.h"

float CharacterPieceBase::HalfHeight() const {
    NotBuilt("CharacterPieceBase::HalfHeight");
    return {};
}
