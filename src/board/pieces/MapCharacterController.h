#pragma once

#include "foundation/SingletonComponent.h"

/// Stands the characters of open missions on the board.
class MapCharacterController : public App::SingletonComponent<MapCharacterController> {
public:
    void SetNewMapCharacter(int missionId);
    void Initialize();
    void SetVisibleExitingDecoPhace();
    void SetInvisibleEnteringDecoPhace();
};
