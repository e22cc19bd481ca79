#pragma once

#include "data/defs/MissionDefs.h"
#include "ui/screens/MenuDialogBase.h"

/// The list of the missions.
class MissionScrollWindow : public MenuDialogBase {
public:
    struct OpenParameter {
        MissionDefs::Category OpenCategory = MissionDefs::Category::Daily;
        bool IsNeedMove = false;
    };
};
