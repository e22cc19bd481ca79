#pragma once

#include "ui/screens/MenuDialogBase.h"

/// The balloon that shows what the player has gained or lost.
class ItemGetDialog : public MenuDialogBase {
public:
    struct OpenParameter {
        std::function<Vec3()> TargetPos2DCallback;
        int ItemId = 0;
        int ItemValue = 0;
    };
};
