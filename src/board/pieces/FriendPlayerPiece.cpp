#include "board/pieces/FriendPlayerPiece.h"

#include "foundation/NotBuilt.h"

std::shared_ptr<UserBoardFriendData> FriendPlayerPiece::GetUserData() const {
    NotBuilt("FriendPlayerPiece::GetUserData");
    return {};
}
