#pragma once

#include "engine/scene/Routine.h"

/// Shows a gain over the player's piece. The balloon books items and moves; currencies come with the end of the turn.
engine::Routine OpenItemGetDialog(int itemId, int amount);
