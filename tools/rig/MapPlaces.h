#pragma once

#include "foundation/Engine.h"
#include "foundation/Vector2i.h"

#include <optional>
#include <vector>

// The places of the board's map that a player taps beside its lit panels. A place in view counts when no window or
// control of the screen lies over it.

/// The cells of the stations and shops in view, and of the nearest of each kind to the player's piece, to which a
/// player would drag the map, unless something covers the middle of the view: they open their windows at a tap or a
/// hold while the board waits for a roll.
std::vector<App::Vector2i> BuildingsAround();

/// The cell of the land still to be cleared that lies nearest the middle of the view, while the player decorates;
/// a tap on it offers the clearing.
std::optional<App::Vector2i> LandToClearInView();

/// A cell of each kind of decoration that the player has placed on the land of the board shown; a tap on one while
/// the board is decorated opens its menu.
std::vector<App::Vector2i> PlacedDecorations();
