#pragma once

#include "board/pieces/AvatarPiece.h"
#include "board/pieces/FriendPlayerController.h"
#include "data/master/map/GridType.h"

/// The player's own piece. Its walk is where a turn's meetings happen: with the rival, with a mission character and
/// with other players. At the end it hands the landing panel to that panel's event.
class PlayerPiece : public AvatarPiece {
public:
    void Initialize(const GridPanel& panel) override;

    /// Leaps to the nearest panel of a kind, and lands there as after a walk.
    Routine PlayerJump(MasterData::GridType targetType);
    bool PlayerJumpWait() const { return m_ExecuteJump; }
    void PlayerForceMoveForWarp(App::Vector2i cell);
    /// The debug menu's forced move changes only the saved cell; the piece stays where it is until the next load.
    void PlayerForceMoveForDebug(const GridPanel& panel);

    /// The steps that are left of the roll.
    int LeftStepCount = 0;

protected:
    Routine PlayMoving(Route route, bool isForceStop) override;

private:
    DESCRIBED;

    struct WalkOutcome {
        /// The cells that were fully dealt with.
        int finalStep = 0;
        bool isRosamelTouch = false;
        bool isMapCharacterTouch = false;
    };

    RoutineOf<WalkOutcome> Walk(Route route);
    /// True when the rival ends the walk.
    RoutineOf<bool> MeetRosamel();
    Routine PlayMapCharacterActionFlow(int step);
    Routine GreetCrossings(int step);
    Routine OpenFriendCrossDialog(FriendPlayerController::FriendStateFlag flag);
    Routine OpenFriendCrossEffect();
    void SendNpcPassData(int finalStep);
    Routine Land(WalkOutcome outcome, bool isForceStop);
    Routine Celebrate();
    Routine FollowCameraToPlayer();
    Routine MoveBodyTo(float height);

    Ref<Object> m_FriendContactEffect;
    bool m_NowMoving = false;
    bool m_ExecuteJump = false;
};
