#include "board/pieces/PlayerPiece.h"

#include "foundation/NotBuilt.h"

Ref<AvatarCordeSelector> PlayerPiece::cordeSelector() const {
    NotBuilt("PlayerPiece::cordeSelector");
    return {};
}
