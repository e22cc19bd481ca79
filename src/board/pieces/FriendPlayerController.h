#pragma once

#include "foundation/SingletonComponent.h"

/// Keeps the pieces of the other players who walk the board.
class FriendPlayerController : public App::SingletonComponent<FriendPlayerController> {
public:
    void SetAllActive(bool isActive);
};
