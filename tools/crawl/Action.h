#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

/// One thing that the crawler does as a player would: a tap, a long press, the back key, text typed into a field in
/// place of what it held, what the tutorial's finger shows, a tap on a lit panel of the board, a tap anywhere, as a
/// talk or a moment of the board waits for, a tap or a hold on a place of the map, such as a station or land to clear,
/// or a drag: of a control that hears one, of the placement cursor, or of the board.
struct Action {
    enum class Kind {
        Tap,
        LongPress,
        Back,
        Type,
        Finger,
        Walk,
        TapAnywhere,
        TouchMap,
        HoldMap,
        Drag,
        DragCursor,
        DragBoard
    };

    Kind kind = Kind::Tap;
    /// The control's path; for a walk or a place of the map, its cell as "x, y".
    std::string target;
    /// What is typed.
    std::string text;
    /// For a code that the game has shown, such as a hand-over code, which of them it is, the first seen first; a code
    /// differs from one crawl to the next, so its action is told by this number. Zero for a text of the crawler's own.
    int shownCode = 0;
    /// Where the finger goes, in screen pixels, when the action is taken now.
    engine::Vec2 point{0};
    /// How far a drag moves the finger, in screen pixels.
    engine::Vec2 by{0};
    /// For a drag of a list, the controls that it shows in reach, by the ends of their paths: a drag of a list that
    /// shows what no drag of it has shown before may bring more of it into view.
    std::string shown;

    /// Tells it apart from the other actions of a state.
    std::string Key() const;
    /// The same action as a journey's lines, such as `Tap("Canvas/MenuDialogYesNo/yes");`.
    std::string AsJourney() const;
};

/// The texts that are typed into a field: Japanese, Latin, emoji, an empty one, and one too long for a name.
const std::vector<std::string>& TextsToType();
