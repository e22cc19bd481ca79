#pragma once

#include "ui/screens/MenuBehaviour.h"

/// An empty screen, which shows nothing between two others.
class MenuClear : public MenuBehaviour {
public:
    void Open() override;
};
