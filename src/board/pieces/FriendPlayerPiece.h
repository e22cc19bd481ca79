#pragma once

#include "board/pieces/AvatarPiece.h"
#include "board/turn/BoardMessages.h"

struct UserBoardFriendData;

/// Another player's piece. While the player walks, it walks towards the cell that the server gave for it, and it steps
/// aside when the two end up on one cell.
class FriendPlayerPiece : public AvatarPiece, public IMoveFriendEvent, public IMoveEndFriendEvent {
public:
    void Initialize(const GridPanel& panel) override;
    /// Dresses it.
    void SetUserData(std::shared_ptr<UserBoardFriendData> record);
    const std::shared_ptr<UserBoardFriendData>& GetUserData() const { return m_userData; }
    /// The cell to head for in the next turn.
    void SetNextDirection(App::Vector2i cell) { m_NextDirection = cell; }

    void OnFriendMove() override;
    void OnFriendMoveEnd() override;

protected:
    /// With `isForceStop` it stays where it is.
    Routine PlayMoving(Route route, bool isForceStop) override;

private:
    DESCRIBED;

    /// Empty when it has nowhere to go.
    Route PlanRoute(App::Vector2i target) const;
    Routine HoldForMeeting(int step);
    // A piece on the player's cell stands aside, and back when it leaves.
    static constexpr float MOVEMENT_X = 0.75f;
    static constexpr float MOVEMENT_Y = 0.3f;
    static constexpr float MOVEMENT_Z = 0.25f;
    Routine DisplaceFriendLocalPosition();
    Routine ResetFriendLocalPosition();
    Routine SlideTo(Vec3 point);

    std::shared_ptr<UserBoardFriendData> m_userData;
    App::Vector2i m_NextDirection = App::NoCell;
    RoutineHandle m_Slide;
};
