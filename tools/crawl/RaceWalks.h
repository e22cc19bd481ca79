#pragma once

#include "foundation/Vector2i.h"

#include <optional>
#include <vector>

/// Where a player in a race walks, of the lit panels: onto a city whose race they can still finish, or else as near
/// to one as the roll allows, so that a later roll may end there. None while no such race is under way, or when no
/// such city lies within a few walks.
std::optional<App::Vector2i> TowardsARace(const std::vector<App::Vector2i>& lit);
