#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

/// One thing that the crawler does as a player would: a tap, a long press, the back key, text typed into a field, a
/// tap where the tutorial's finger points, a tap on a lit panel of the board, a tap anywhere, as a talk or a moment of
/// the board waits for, or a tap or a hold on a place of the map, such as a station or land to clear.
struct Action {
    enum class Kind { Tap, LongPress, Back, Type, Finger, Walk, TapAnywhere, TouchMap, HoldMap };

    Kind kind = Kind::Tap;
    /// The control's path; for a walk or a place of the map, its cell as "x, y".
    std::string target;
    /// What is typed.
    std::string text;
    /// Where the finger goes, in screen pixels, when the action is taken now.
    engine::Vec2 point{0};

    /// Tells it apart from the other actions of a state.
    std::string Key() const;
    /// The same action as a journey's lines, such as `Tap("Canvas/MenuDialogYesNo/yes");`.
    std::string AsJourney() const;
};

/// The texts that are typed into a field: Japanese, Latin, emoji, an empty one, and one too long for a name.
const std::vector<std::string>& TextsToType();
