#pragma once

#include "foundation/Engine.h"

/// The server has booked a draw whose answer cannot say what it drew. Nothing of it is acted out, since whatever the
/// device chose could give or take what the server did not: what a draw can change and the server lists (items,
/// crystals, decorations, the board items in force) is read again, and the player is told so in the text MESSAGE.
Routine ReadBackAnUnreadDraw(int message);
