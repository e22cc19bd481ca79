#pragma once

#include <string>

/// Tells the player what the device did with something that the game handed to it, as a phone's own sheets do: on
/// the system canvas, above the dialogs, whose stack it leaves alone.
void ShowPlatformNotice(const std::string& title, const std::string& message);
