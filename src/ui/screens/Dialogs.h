#pragma once

#include "ui/screens/MenuDialogManager.h"

// Dialogs for routines. Each of these also ends, with nothing or No, when its dialog is destroyed, cannot be found, or
// has no stack to open on.

/// Opens a dialog and gives its answer once it has closed.
RoutineOf<DialogValue> ShowDialog(MenuDialogId id, DialogValue arg = {}, bool isBackgroundShow = true);
/// The same, with the present top dialog hidden meanwhile.
RoutineOf<DialogValue> ShowDialogInstead(MenuDialogId id, DialogValue arg = {}, bool isBackgroundShow = true);
/// True only when the player pressed Yes.
RoutineOf<bool> AskYesNo(std::string title, std::string question);
/// True when the player pressed the button, which says "OK" unless it is given a name.
RoutineOf<bool> ShowMessage(std::string title, std::string message, std::string buttonName = {});
/// Closes the dialogs from the top down, and ends when they have gone.
Routine CloseAllDialogs();

/// Shows a message that nobody waits for.
void OpenMessage(std::string title, std::string message, MenuDialogManager::OnDialogClose onClose = {});
