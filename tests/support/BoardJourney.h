#pragma once

#include "board/turn/GameSugorokuPartController.h"
#include "data/defs/MenuDialogId.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/support/Journey.h"
#include "tools/rig/BoardPlay.h"
#include "ui/screens/DialogParameter.h"

/// A journey on the player's own board.
class BoardJourney : public Journey {
protected:
    using State = GameSugorokuPartController::State;

    /// Starts with a prepared account that `setUp` has changed, and waits for the first roll.
    void StartTurns(const std::function<void(server::Player&)>& setUp = {});
    /// Plays through whatever is shown until the board waits for a roll.
    void WaitForTurn() { m_Play.WaitForTurn(TurnPatience); }
    /// Plays through whatever is shown until `isDone`.
    void PlayUntil(std::string_view what, const std::function<bool()>& isDone) {
        m_Play.PlayUntil(what, isDone, TurnPatience);
    }
    /// Throws the dice, and waits for the choice of a panel. `steps` decides one die beforehand.
    void Roll(int steps = 0) { m_Play.Roll(steps); }
    std::vector<GridPanel*> LitPanels() const { return m_Play.LitPanels(); }
    bool IsAskingForAReview() const { return m_Play.IsAskingForAReview(); }
    /// On the screen, a picture of the map where it stands, at `scale` times the size of its parent's.
    static Rect DrawnAtFullSize(const SpriteRenderer& picture, Vec2 scale);
    /// On the screen, the box around every picture of the map that an object and those below it show.
    static Rect DrawnBox(Object& object);
    /// Scrolls a lit panel into view and taps it.
    void WalkTo(const GridPanel& panel) { m_Play.WalkTo(panel); }
    void WalkTo(App::Vector2i cell) { m_Play.WalkTo(cell); }
    /// Brings a cell of the map into view and touches it: a station, a shop, or land.
    void TouchMap(App::Vector2i cell, float seconds = 0) { m_Play.TouchMap(cell, seconds); }
    /// Presses nothing but the back key, and declines the question whether to quit that it brings where nothing else
    /// takes it, until the board waits for a roll.
    void WaitForTurnByBackKey();
    /// Visits the map of the player at the top of the festival's ranking, who is no friend.
    void VisitTheTopOfTheRanking();
    /// Watches what the item-get window's balloons give or take until it closes, failing where one lies over the
    /// player's figure; the first that is seen is saved as `shot`. Whether any was seen.
    bool WatchTheBalloonsLeaveTheFigureInSight(const std::string& shot);

    /// The open window's pictures are decoded before it is made only if it names, ahead, the sprites that its item
    /// pictures show when it is opened with `openedWith`, beyond the pages that the rest of the screen shows.
    static void ExpectPicturesNamedAhead(MenuDialogId window, const DialogValue& openedWith);

private:
    static constexpr float TurnPatience = 120;

    BoardPlay m_Play{*this};
};
