#pragma once

#include "board/turn/GameSugorokuPartController.h"
#include "tests/support/Journey.h"

/// A journey on the player's own board.
class BoardJourney : public Journey {
protected:
    using State = GameSugorokuPartController::State;

    /// Starts with a prepared account that `setUp` has changed, and waits for the first roll.
    void StartTurns(const std::function<void(server::Player&)>& setUp = {});
    /// Plays through whatever is shown until the board waits for a roll.
    void WaitForTurn();
    /// Throws the dice, and waits for the choice of a panel. `steps` decides one die beforehand.
    void Roll(int steps = 0);
    std::vector<GridPanel*> LitPanels() const;
    /// Scrolls a lit panel into view and taps it.
    void WalkTo(const GridPanel& panel);
    void WalkTo(App::Vector2i cell);

private:
    void AnswerWhateverIsAsked();
};
