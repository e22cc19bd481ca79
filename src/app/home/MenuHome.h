#pragma once

#include "ui/screens/MenuBehaviour.h"

/// The home scene's screen, whose one button returns to the title.
class MenuHome : public MenuBehaviour {
public:
    void OnPushTitle();
};
