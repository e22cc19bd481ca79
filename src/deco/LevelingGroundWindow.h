#pragma once

#include "ui/screens/MenuDialogBase.h"

/// Asks whether a blocked cell is to be cleared.
class LevelingGroundWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        int TargetMapId = 0;
    };
};
