#pragma once

/// Gives a press of the back key to whatever is in front. False when nothing takes it, and the player is to be asked
/// whether to quit.
bool RouteBackKey();

/// The same on the board, once neither a call nor the tutorial stands in the way.
bool RouteBackKeyOnBoard();
