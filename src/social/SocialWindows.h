#pragma once

#include "foundation/Engine.h"

// Each fetches its window's list, shows the window without the dim background, and ends when it has closed. After a
// failed fetch nothing opens.

Routine ShowFriendWindow();
Routine ShowPresentBox();
