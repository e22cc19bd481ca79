#pragma once

#include "board/pieces/CharacterPieceBase.h"
#include "board/pieces/rival/RosamelCalls.h"
#include "board/turn/BoardMessages.h"

class DialogValue;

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
    void ExitPhase() { m_Phase = Phase::exit; }
    /// Only while it shares the player's cell.
    void PenaltyPhase();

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

    /// Offers to drive the rival off with badges.
    Routine CheckUsingBadge(bool isTouchFromUser);
    /// Badges were spent in this contact.
    bool IsUsedBadge() const { return m_IsUsedBadge; }
    Routine SendUseBadge(int useBadge);
    Routine BadgeEventExecute();
    Routine EventExecute(bool isSelf);
    /// The reel that lands on the penalty the server drew, or on one of its own after a failed call, and the penalty.
    Routine PlayRoulette(NWRosamelPlay::Result draw);
    /// Gives what the window closed with.
    RoutineOf<DialogValue> OpenRosamelEventWindow(int hitKey, std::vector<NWRosamelPlay::CardInfo> cardInfo);

    /// The smoke.
    Ref<Object> m_EffectTemplate;
    Phase m_Phase = Phase::arrival;
    bool m_IsUsedBadge = false;
};
