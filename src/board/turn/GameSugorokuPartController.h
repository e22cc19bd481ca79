#pragma once

#include "foundation/SingletonComponent.h"

/// The turns on the player's own map.
class GameSugorokuPartController : public App::SingletonComponent<GameSugorokuPartController> {
public:
    enum class State {
        Ready,
        DistinationInfo,
        WaitDice,
        ShotDice,
        SelectGrid,
        FriendMoveInit,
        PlayerMove,
        PlayerExtMove,
        PlayerMoveEnd,
        NPCMoving,
        NPCMoveEnd,
        TurnEnd,
        ABUpdate
    };
    void Initialize();
    Routine ExecuteUpdater();
    State state() const;
};
