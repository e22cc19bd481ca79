#pragma once

#include "board/scene/IGameSceneTask.h"
#include "foundation/SingletonComponent.h"

class DialogValue;

/// Holds the bottom of the task stack while no turns are played: in the decoration phase, and on another player's map.
class GameDecoPartController : public App::SingletonComponent<GameDecoPartController>, public IGameSceneTask {
public:
    enum class State { Ready, Wait, LayoutStart, LayoutWait, LayoutEnd, End };

    void Initialize() { m_State = State::Ready; }
    /// Takes the dice off the board.
    void Ready();
    Routine ExecuteUpdater() override;

    /// End hands the board back to the turns.
    void SetState(State state) { m_State = state; }
    void NextState();
    void OnDialogClose(const DialogValue& result);

private:
    State m_State = State::Ready;
};
