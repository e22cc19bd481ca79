#pragma once

#include "board/scene/map/GridPanel.h"
#include "board/turn/GameSugorokuPartController.h"
#include "tools/rig/Rig.h"

/// Plays the board as a player would, by taps: answers whatever is asked, throws the dice, walks, and follows the
/// tutorial's finger. Journeys and the soak share it.
class BoardPlay {
public:
    using State = GameSugorokuPartController::State;

    explicit BoardPlay(Rig& rig) : m_Rig(rig) {}

    /// Starts the game as a new player: agrees to the terms, gives a name and keeps the first outfit. The board is
    /// loading when it returns.
    void RegisterNewPlayer();

    /// Whether the board's turn is in this state. Away from the board it is in none.
    static bool IsTurnIn(State state);

    /// Plays through whatever is shown until the board waits for a roll.
    void WaitForTurn(float patience);
    /// Plays through whatever is shown until `isDone`.
    void PlayUntil(std::string_view what, const std::function<bool()>& isDone, float patience);
    /// The board waits for a roll, and the roll button can be pressed.
    static bool IsWaitingForRoll();
    /// The board is in its decoration phase, which holds the turn until the player goes back.
    static bool IsDecorating();
    /// Taps what a player would tap to get on: a lit panel, a button that answers, or the middle of the screen.
    void AnswerWhateverIsAsked();
    /// The question on top is the invitation to review the game.
    bool IsAskingForAReview() const;
    /// Throws the dice, and waits for the choice of a panel. `steps` decides one die beforehand.
    void Roll(int steps = 0);
    std::vector<GridPanel*> LitPanels() const;
    /// Scrolls a lit panel into view and taps it.
    void WalkTo(const GridPanel& panel);
    void WalkTo(App::Vector2i cell);
    /// Brings a cell of the map into the middle of the view, as a finger that drags the map would, and touches it
    /// for `seconds`: a station, a shop, or land.
    void TouchMap(App::Vector2i cell, float seconds = 0);
    /// Where the middle of a cell of the map is on the screen.
    static Vec2 ScreenOf(App::Vector2i cell);

    /// Does what the tutorial's finger shows, and otherwise moves talks on, until `isDone`.
    void FollowTutorial(std::string_view what, const std::function<bool()>& isDone, float patience);
    /// Does what the finger shows: a drag where it slides, or else a tap where it points; without a finger, a tap in
    /// the middle of the screen. False without a finger.
    bool TapWhatTheTutorialShows();
    /// A press that moves from one point of the screen to another before it lets go.
    struct Stroke {
        Vec2 from;
        Vec2 to;
    };
    /// The drag that the tutorial's finger shows now, if it shows one.
    static std::optional<Stroke> DragThatTheTutorialShows();
    /// Taps the land around the placement cursor until the decoration can stand where the cursor is.
    void MoveCursorOntoFreeLand();
    /// Taps the land around the placement cursor until the decoration can stand where the cursor is, away from the
    /// cell where it stands now: a placed decoration's cursor starts on its own land.
    void MoveCursorOntoOtherLand();
    /// Where the placement cursor shows, in screen pixels; nowhere while it is hidden.
    static std::optional<Vec2> CursorOnScreen();

private:
    Rig& m_Rig;
};
