#pragma once

#include "foundation/Engine.h"

struct UserBoardFriendData;

/// Another player's piece on the board.
class FriendPlayerPiece : public Component {
public:
    std::shared_ptr<UserBoardFriendData> GetUserData() const;
};
