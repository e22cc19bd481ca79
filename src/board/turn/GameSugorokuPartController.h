#pragma once

#include "board/scene/IGameSceneTask.h"
#include "board/turn/BoardMessages.h"
#include "board/turn/MeetingRecords.h"
#include "foundation/SingletonComponent.h"

#include <array>

class GameSugorokuPartDistinationInfo;
class GameSugorokuPlayerRouteMoveController;
class PlayerPiece;

/// The turns on the player's own map: their state, and the loop that is the bottom task of the board scene. A state
/// may have a component, which is enabled, and so hears board messages, only while that state is current.
class GameSugorokuPartController : public App::SingletonComponent<GameSugorokuPartController>,
                                   public IGameSceneTask,
                                   public IRenewDistinationEvent {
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
        /// Newer content is waiting, and the way leads only to the title.
        ABUpdate,
    };

    /// The component of one state, seen as the task to push and as something to switch on and off.
    struct StateTaskArray {
        Ref<IGameSceneTask> StateTask;
        Ref<Component> Behavior;
    };

    /// Puts the pieces on the map once that is built.
    void Initialize();
    /// A new turn loop, which starts a fresh turn.
    Routine ExecuteUpdater() override;

    State state() const { return m_State; }
    /// Also pushes the task of the state's component.
    void SetState(State state);
    /// Goes on from `myState`, if that is still the state.
    void NextState(State myState);
    /// Arms the dice for the item in force.
    void Ready();

    Ref<PlayerPiece> Piece() const { return m_PlayerPiece; }
    App::Vector2i PlayerPosition() const;
    Ref<GameSugorokuPlayerRouteMoveController> PlayerMoveController() const { return m_PlayerMoveController; }
    MeetingRecords& Meetings() { return m_Meetings; }
    /// Steps to walk after this turn's walk.
    void PlayerExtMoveSet(int moveCount) { m_ExtMoveCount = moveCount; }

    // Changes of destination that the next turn shows before the roll.
    void SetNewDistination(const std::vector<int>& newDist);
    void SetMultiDestRemoveRequest(std::vector<int> removeMultiDest);
    void OnRenewDistination(int removeCity, int renewCity) override;
    /// Presents destinations at once.
    Routine OnActDistinationInfoForAreaOpen(std::vector<int> distination);

    /// True when a new day or new content leads to the title; the dialog that says so is then open.
    bool ABUpdateCheckAndInfo();
    void TitleJump();

private:
    DESCRIBED;

    void CreatePlayer();
    void LookAtVisitedPlayer();
    void CreateStateTask();
    Ref<GameSugorokuPartDistinationInfo> DistinationInfo() const;

    Routine RunState();
    Routine StartTurn();
    void SurveyPieces();
    Routine EndTurn();
    Routine RefreshMultiDistination();
    // The multi-destination cities that the board data says have opened or closed since the last look.
    void CheckNewMultiDistination();
    void CheckDeleteMultiDistination();
    void ForceNewMultiDistination();
    void ForceDeleteMultiDistination();
    void SetMultiNewDistination(std::vector<int> cities);

    Ref<Object> m_PlayerPieceObject;
    Ref<PlayerPiece> m_PlayerPiece;
    Ref<GameSugorokuPlayerRouteMoveController> m_PlayerMoveController;
    std::array<StateTaskArray, static_cast<size_t>(State::ABUpdate) + 1> m_StateTaskArray;
    State m_State = State::Ready;
    int m_ExtMoveCount = 0;
    bool RequestNewDistinationInfo = false;
    MeetingRecords m_Meetings;
};
