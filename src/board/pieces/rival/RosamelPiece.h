#pragma once

#include "board/pieces/CharacterPieceBase.h"
#include "board/turn/BoardMessages.h"

/// The rival's piece: its arrival in smoke, its chase, its contact with the player, and its exit.
class RosamelPiece : public CharacterPieceBase, public IMoveNPCEvent {
public:
    enum class Phase { wait, arrival, move, friendDown, penalty, exit };
    /// Why it leaves, by the numbers of the return call.
    enum class ReturnPattern { goal, collision, leave, badge };

    /// A rival that the board already has a record of is simply there. A new one pushes its arrival.
    void Initialize(const GridPanel& panel) override;
    bool IsCreated() const { return static_cast<bool>(m_Body); }
    bool IsVisible() const { return IsVisibleWithinArrival() && m_Phase != Phase::arrival; }
    bool IsVisibleWithinArrival() const { return m_Body && m_Body->IsActive() && m_Phase != Phase::exit; }

    void OnNPCMove() override;

    /// The crash, the offer to spend badges, else the roulette, and the exit.
    Routine PlayContact(bool isTouchFromUser, Vec2 dir);
    /// Knocks over whoever stands on its cell.
    Routine PlayCrash(Vec2 dir);
    void PlayRecover();
    /// The caller then has the controller remove it.
    Routine PlayExit(ReturnPattern returnPattern);

protected:
    Routine PlayMoving(Route route, bool isForceStop) override;
    void MotionSet(MotionType motion) override;

private:
    DESCRIBED;

    Routine ArrivalAnimation();
    Routine LookAtMe();
    Routine FollowWithCamera();
    Routine Gesture(MotionType motion, std::string cue);
    Routine TakeLeave(bool isFarAway);
    std::vector<Ref<CharacterPieceBase>> PiecesOnMyCell() const;

    /// True when badges were spent.
    RoutineOf<bool> CheckUsingBadge(bool isTouchFromUser);
    Routine BadgeEventExecute();
    Routine EventExecute(bool isSelf);

    /// The smoke.
    Ref<Object> m_EffectTemplate;
    Phase m_Phase = Phase::arrival;
};
