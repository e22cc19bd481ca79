#pragma once

#include "foundation/Engine.h"

/// A control on a canvas that a player's tap reaches now: shown, not covered, enabled and on the screen.
struct TappableControl {
    /// What a journey's Tap takes: the object's path, and of several controls with one path, such as the cells of a
    /// list or the tabs of a window, the path and its place among them after the first, as "…/tabs/Toggle#2".
    std::string path;
    Vec2 point;
    /// The words on it, if any.
    std::string label;
    /// It hears a long press, itself or through a list that it is in.
    bool isLongPressable = false;
    /// It takes typed text.
    bool isTextField = false;
    /// What the text field holds.
    std::string text;
};

/// The object that hears a tap that lands on `hit`: the nearest that handles a click or a press.
Ref<Object> TapHandlerOf(const Ref<Object>& hit);

/// The controls in reach, ordered by path.
std::vector<TappableControl> ControlsInReach();

/// A control that a player's drag reaches now: shown, not covered, enabled and on the screen, such as a list.
struct DraggableControl {
    std::string path;
    /// Where a drag of it starts.
    Vec2 point;
    /// How far a drag along it goes: up a vertical list, to the left otherwise.
    Vec2 along;
};

/// The controls that hear a drag in reach, ordered by path.
std::vector<DraggableControl> DraggablesInReach();
