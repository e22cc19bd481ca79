#pragma once

/// Tells the player that the game's data could not be read, and returns to the title when the dialog is closed.
void ShowContentErrorDialog();
